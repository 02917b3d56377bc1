/*
 * Draws the tab of one party. `refresh` compares the tab's index with the current one only when it
 * is called, so the tabs must be refreshed after the current party changes.
 */
#include "menus/party/PartySetScrollView.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void PartySetCell::refresh() {
    const bool isCurrent = data()->index == playData().magics().currentPartyIndex();
    _buttonImage->setSprite(isCurrent ? _selectedSprite : _selectableSprite);
}

void PartySetCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("buttonImage", _buttonImage);
    f("buttonText", _buttonText);
    f("selectedSprite", _selectedSprite);
    f("selectableSprite", _selectableSprite);
}

void PartySetCell::onSetup() {
    // The text keys count from 1, so index 0 reads the key that ends in `Set/1`.
    _buttonText->setText(UiUtil::informationText("dialog/partyEditor/Set/" + std::to_string(data()->index + 1)));
}

}  // namespace vesper
