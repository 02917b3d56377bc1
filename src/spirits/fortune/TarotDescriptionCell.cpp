/*
 * Fills one row of a card list and puts the rows in order. The fortune-teller's table and the
 * player's own list share both, and differ in the count they pass.
 */
#include "spirits/fortune/TarotDescriptionCell.h"

#include "data/runtime/TarotData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void TarotDescriptionCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("image", _image);
    f("tarotCountText", _tarotCountText);
    f("information", _information);
}

void TarotDescriptionCell::onSetup() {
    const auto [card, count] = *data();
    _tarotCountText->object().setActive(count > 0);
    UiUtil::showNumber(*_tarotCountText, count);
    // The information part is built before it gets its card, so this does not depend on an earlier
    // `buildUI`.
    _information.build()->setData(card);
    UiUtil::showSprite(*_image, R::Reference::TarotThumbnail, card->master().thumbnail);
}

void TarotListScrollView::addCards(std::vector<TarotCellData> cards) {
    std::ranges::sort(cards, [](const TarotCellData& a, const TarotCellData& b) {
        // A card of rarity 3 comes before one of rarity 2, and within a rarity index 4 comes
        // before index 7.
        if (a.tarotData->rarity() != b.tarotData->rarity()) return a.tarotData->rarity() > b.tarotData->rarity();
        return a.tarotData->index() < b.tarotData->index();
    });
    for (const TarotCellData& card : cards) addData(std::make_shared<TarotCellData>(card), true);
    updateContents();
}

}  // namespace vesper
