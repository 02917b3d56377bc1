/*
 * Draws the places of the party editor and reports what they hold. A cell shows a spirit or an
 * empty place from data it shares with its list. After that data changes the cell must be
 * refreshed, while `magicTypes` and `magicCount` read the list directly. A tap on a detail button
 * passes from the cell's event to the view's, so a listener needs to know only the view.
 */
#include "menus/party/PartyEditorScrollView.h"

#include "assets/locale/LocaleReferenceData.h"
#include "assets/references/TypedSpriteReferences.h"
#include "data/save/MagicLocalData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "spirits/portraits/CharacterFace.h"
#include "ui/base/UiUtil.h"
#include "ui/text/NumberImageText.h"

namespace vesper {

void PartyEditorCell::refresh() {
    const PartyEditorCellData& place = *data();
    enableContents(place.magic != nullptr);
    if (place.magic) showSpirit(*place.magic);

    const bool isSlot = place.index != 0;
    if (isSlot) _indexText->setValue(place.index);
    _indexText->object().setActive(isSlot);
}

void PartyEditorCell::enableContents(bool enabled) {
    _root->setActive(enabled);
    // The caption is optional, unlike the root.
    if (_vacancy) _vacancy->setActive(!enabled);
}

void PartyEditorCell::onClickDetail() {
    if (FrameExclusion::getSharedLock()) _actionOnClickDetail(this);
}

void PartyEditorCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("root", _root);
    f("vacancy", _vacancy);
    f("indexText", _indexText);
    f("mark", _mark);
    f("face", _face);
    f("nameText", _nameText);
    f("likabilityText", _likabilityText);
}

void PartyEditorCell::onWake() {
    AbstractCell::onWake();
    _refrence = R::load<MagicSpriteReference>(R::Reference::MagicSprite, false);
}

void PartyEditorCell::onSetup() {
    if (data()->cachedPaths) _face->setCachedPaths(data()->cachedPaths);
}

void PartyEditorCell::showSpirit(const MagicLocalData& magic) {
    // Without the reference, or an entry in it for this type, the mark is left as it was.
    if (const auto* sprites = _refrence ? _refrence->get(magic.type()) : nullptr) {
        _mark->setSprite(sprites->mark);
        _mark->setNativeSize();
    }
    _face->setType(MagicTypeExtension::toEventCharacter(magic.type()));
    _nameText->setText(localeRef().getCharacterName(magic.type()));
    UiUtil::showNumber(*_likabilityText, magic.likabilityLevel());
}

std::vector<MagicType> PartyEditorScrollView::magicTypes() const {
    std::vector<MagicType> types;
    // Empty places keep their position: slots holding A, nothing and B give A, `Invalid`, B. A
    // type's position in the result therefore still tells its slot.
    for (const auto& place : dataList()) types.push_back(place->magic ? place->magic->type() : MagicType::Invalid);
    return types;
}

uint32_t PartyEditorScrollView::magicCount() const {
    const auto isTaken = [](const auto& place) { return place->magic != nullptr; };
    return static_cast<uint32_t>(std::ranges::count_if(dataList(), isTaken));
}

void PartyEditorScrollView::setupCell(Ref<PartyEditorCell> cell) {
    AbstractScrollViewOf::setupCell(cell);
    cell->actionOnClickDetail().add(this, [this](Ref<PartyEditorCell> asked) { _actionOnClickCellDetail(asked); });
}

}  // namespace vesper
