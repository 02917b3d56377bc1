/*
 * Lists the cards that the player holds, each with its count, or shows a notice in place of an
 * empty list. The list is filled once, in `onStart`, and the same dialog leads to the help page on
 * cards.
 */
#include "spirits/fortune/MyTarotListDialog.h"

#include "battle/HeldTarots.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "news/NoticeDescriptionDialog.h"
#include "ui/base/UiUtil.h"

namespace vesper {

std::vector<TarotCellData> MyTarotListDialog::getCellDataList() {
    std::vector<TarotCellData> cards;
    for (const TarotData* card : heldTarots()) cards.push_back({card, playData().getTarotCount(card->type())});
    return cards;
}

void MyTarotListDialog::onClickFortuneDetail() {
    if (!FrameExclusion::getSharedLock()) return;
    // The click sound sits inside the callback, so it is played only if `openDialog` runs it.
    openDialog([this] {
        R::playSE(R::SE::Common_Decide);
        return NoticeDescriptionDialog::openHelp(*uiRoot(), "Help_Tarot");
    });
}

void MyTarotListDialog::fields(Fields& f) {
    AbstractFrameExclusionCommonSimpleDialog::fields(f);
    f("tarotListScrollView", _tarotListScrollView);
    f("emptyNotice", _emptyNotice);
}

void MyTarotListDialog::onStart() {
    AbstractFrameExclusionCommonSimpleDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/myTarotList/Title"));
    _tarotListScrollView->addCards(getCellDataList());

    // Asked after `addCards`, since the answer depends on what was added.
    const bool hasCards = _tarotListScrollView->hasData();
    _tarotListScrollView->object().setActive(hasCards);
    _emptyNotice->setActive(!hasCards);
}

}  // namespace vesper
