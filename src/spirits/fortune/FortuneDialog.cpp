/*
 * Runs the fortune-teller's table, from the list of cards to the handing over of a drawn one. A
 * choice draws the card first, then takes a ticket or shows a video, and only then gives the card
 * and opens the result. The last steps are static and get the UI root and the card passed in, so
 * they do not depend on this dialog. The card is a pointer into the data manager's table, which
 * must outlive the draw.
 */
#include "spirits/fortune/FortuneDialog.h"

#include "app/Definitions.h"
#include "app/scenes/AbstractScene.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneExtension.h"
#include "app/util/MathUtil.h"
#include "app/util/StringExtension.h"
#include "assets/locale/LocaleDictionary.h"
#include "data/runtime/DataManager.h"
#include "spirits/fortune/FortuneResultDialog.h"
#include "spirits/portraits/CharacterOverall.h"
#include "ui/base/UIRoot.h"

#include <array>

namespace vesper {
namespace {

using Cards = std::vector<const TarotData*>;

Cards availableCards() {
    Cards cards;
    for (const auto& [type, card] : dataManager().tarots()) {
        if (card.available()) cards.push_back(&card);
    }
    return cards;
}

uint32_t heldCount(const TarotData* card) {
    return playData().getTarotCount(card->type());
}

/// 0 when none of the cards has a rarity with a weight.
uint32_t nextRarity(const Cards& cards) {
    std::array<float, Definitions::maxTarotRarity> weights{};
    for (const TarotData* card : cards) {
        const uint32_t weight = dataManager().system().tarotMaster().getWeight(card->rarity());
        // Assigned, not added up: three cards of a rarity with weight 30 give 30, not 90. Rarities
        // start at 1 and go into slot 0 onwards; one outside the array makes `at` throw.
        if (weight > 0) weights.at(card->rarity() - 1) = static_cast<float>(weight);
    }
    // Turns the slot back into a rarity, so slot 2 gives 3. No slot can give 0, which leaves that
    // value free for a failed draw.
    return static_cast<uint32_t>(MathUtil::nextTrialByWeight(weights) + 1);
}

}  // namespace

const TarotData* FortuneDialog::nextTarot() {
    Cards cards = availableCards();
    // Must come before `std::ranges::min`, which may not be given an empty range.
    if (cards.empty()) return nullptr;
    const uint32_t minCount = heldCount(std::ranges::min(cards, {}, heldCount));
    if (minCount >= Definitions::maxTarots) return nullptr;
    // Evens out the collection. With counts of 2, 1 and 1 the minimum is 1, and only the last two
    // cards stay in the draw. When even the minimum has reached `maxTarots`, every available card
    // is full.
    std::erase_if(cards, [&](const TarotData* card) { return heldCount(card) != minCount; });

    const uint32_t rarity = nextRarity(cards);
    if (rarity == 0) return nullptr;
    DebugUtil::log("レア度: " + std::to_string(rarity));
    // Leaves at least one card, because a rarity gets its weight from a card in this list.
    std::erase_if(cards, [&](const TarotData* card) { return card->rarity() != rarity; });
    return MathUtil::nextTrial(cards);
}

std::vector<TarotCellData> FortuneDialog::getCellDataList() {
    std::vector<TarotCellData> cards;
    // The count of 0 hides the number, as this list shows what can be drawn and not what is held.
    for (const TarotData* card : availableCards()) cards.push_back({card, 0});
    return cards;
}

Ref<FortuneResultDialog> FortuneDialog::showFortuneResultDialog(const Ref<AbstractUIRoot>& root,
                                                                const TarotData& card) {
    PlayData& player = playData();
    player.addTarot(card.type(), 1);
    player.stats().setTarotCount(player.stats().tarotCount() + 1);
    // Comes before the check of `root`, so the player keeps the card even if there is no screen
    // left to show it on.
    dataManager().save();

    if (!root) return nullptr;
    const auto dialog = root->createDialog<FortuneResultDialog>(R::Dialog::FortuneResultDialog);
    if (dialog) dialog->setup(card);
    return dialog;
}

Routine FortuneDialog::coShowFortuneResultDialog(Ref<AbstractUIRoot> root, const TarotData* card, bool skipFade) {
    if (!skipFade) co_yield FortuneResultDialog::coBlackOut();
    const Ref<FortuneResultDialog> dialog = showFortuneResultDialog(root, *card);
    while (dialog && !dialog->opened()) co_yield nextFrame;
    if (!skipFade) GameSceneManager::instance()->setInteractable(true);
}

void FortuneDialog::fields(Fields& f) {
    AbstractTicketOrVideoDialog::fields(f);
    _magicCircle.fields(f);
    f("character", _character);
    f("overallPlaceholder", _overallPlaceholder);
    f("speachBallonRoot", _speachBallonRoot);
    f("speachBallonText", _speachBallonText);
    f("tarotListScrollView", _tarotListScrollView);
}

void FortuneDialog::onWake() {
    AbstractTicketOrVideoDialog::onWake();
    // Stays hidden until `coApplyOverall` has loaded the speaker.
    _speachBallonRoot->setActive(false);
}

void FortuneDialog::onStart() {
    AbstractTicketOrVideoDialog::onStart();
    setupBalloonText();
    _tarotListScrollView->addCards(getCellDataList());
}

void FortuneDialog::onUpdate() {
    _magicCircle.turn(engine().clock().delta());
}

void FortuneDialog::onOpened() {
    startRoutine(coApplyOverall());
}

Ref<AbstractDialog> FortuneDialog::onChoose(bool isAds) {
    // Drawn first, so that nothing is paid when there is no card to give.
    const TarotData* card = nextTarot();
    if (!card) return showMaxTarotDialog();

    if (payAtOnce(isAds)) {
        startBackgroundCoroutine(coShowFortuneResultDialog(sceneUiRoot(), card, false));
    } else {
        // The video decides later whether there is a draw: with 0 rewards an empty routine is
        // returned and no card is given. The root is captured by value and `this` is not, since
        // the table may be closed by then.
        SceneExtension::showRewardedAd(*scene(), [root = sceneUiRoot(), card](int rewards) {
            return rewards > 0 ? coShowFortuneResultDialog(root, card, true) : Routine();
        });
    }
    return nullptr;
}

Ref<AbstractDialog> FortuneDialog::showMaxTarotDialog() {
    return uiRoot()->showInformation(prefixedText("/MaxTarotTitle"), prefixedText("/MaxTarotMessage"));
}

void FortuneDialog::setupBalloonText() {
    std::vector<std::string> keys;
    for (const ProgressFortuneLocaleMasterData* row : dataManager().fortuneLocales()) {
        // There is no break, so the last row that qualifies wins. If the first row needs no quest,
        // the second has its quest completed and the third does not, the keys of the second are
        // used. Later rows thus have to stand for later progress.
        if (row->quest.empty() || playData().questCompletions().isCompleted(row->quest)) keys = row->textKeys();
    }
    const std::string text = locale()[LocaleCategory::Conversation].getTextOrEmpty(MathUtil::nextTrial(keys));
    _speachBallonText->setText(StringExtension::formatByName(text, LocaleDictionary::instance()));
}

Routine FortuneDialog::coApplyOverall() {
    co_yield _character->coLoadBehind(EventCharacterType::Magic_Meteor, _overallPlaceholder);
    _speachBallonRoot->setActive(true);
}

}  // namespace vesper
