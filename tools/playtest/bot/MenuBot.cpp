/*
 * Carries out the errands between quests through taps and drags on named objects, with a pause
 * after each tap. `settle` brings the game to a known screen by calling `clearTheWay` until
 * nothing has been in the way for a while, and the errands call it when they leave dialogs open.
 * Rows in lists are found by `tapCell`, which tests the data behind a cell and scrolls when it is
 * not in reach. A step that does not come about ends in an exception from a wait or a search.
 */
#include "playtest/bot/MenuBot.h"

#include "app/scenes/GameSceneManager.h"
#include "data/runtime/DataManager.h"
#include "engine/scene/World.h"
#include "menus/party/PartyEditorScrollView.h"
#include "menus/quests/QuestSelectionDialog.h"
#include "playtest/Reach.h"
#include "playtest/Screen.h"
#include "playtest/bot/Dialogs.h"
#include "spirits/presents/PresentCharacterSelectionDialog.h"
#include "spirits/presents/PresentSelectionCell.h"
#include "spirits/presents/PresentTrade.h"

namespace vesper {
namespace {

// Virtual seconds.
constexpr double timeBetweenTaps = 0.5;
/// One dialog may follow another after a moment.
constexpr double quietTime = 0.5;

constexpr float scrollStep = 300;
constexpr int mostScrollSteps = 10;

bool isAt(const std::string& scene) {
    return GameSceneManager::isCurrentScene(scene);
}

// An empty slot gives `Invalid`, which lets `editParty` treat it as spare.
MagicType spiritIn(const PartyEditorCell& cell) {
    return cell.data()->magic ? cell.data()->magic->type() : MagicType::Invalid;
}

}  // namespace

void MenuBot::settle() {
    // Every sign of activity moves this forward, so the quiet time has to pass without a break.
    // Something busy at 10.0 s and clear after that settles at 10.5 s.
    double lastBusy = _driver.game().seconds();
    const auto isSettled = [&] {
        // A dungeon ends the wait at once, whatever is open there, since it is not for this bot to
        // clear.
        if (isAt(R::Scene::Dungeon)) return true;
        if (clearTheWay()) lastBusy = _driver.game().seconds();
        return _driver.game().seconds() - lastBusy >= quietTime;
    };
    _driver.waitUntil(isSettled, [] { return "the screen cannot be cleared"; });
}

// True means that the screen is not clear yet, even when nothing could be tapped, as while a
// dialog is still opening or input is blocked. `settle` then asks again.
bool MenuBot::clearTheWay() {
    if (const Ref<AbstractDialog> dialog = dialogs::topmost()) {
        // These are tried before `dismiss`, which might turn the dialog away with No or the back
        // key instead of making the choice that lets the game go on.
        const bool asksForTerms = isAt(R::Scene::Title) && tapIfInReach("TosDialog/Yes");
        if (asksForTerms || tapIfInReach("LanguageChoiceCell")) return true;
        if (dialogs::dismiss(_driver, *dialog)) _driver.wait(timeBetweenTaps);
        return true;
    }
    if (!_driver.game().takesInput()) return true;
    if (!isAt(R::Scene::Home) && !isAt(R::Scene::WorldMap)) {
        tapIfInReach("Start");
        return true;
    }
    if (tapIfInReach("MainMenu/Outside")) return true;
    // A page is tapped once its prompt shows, but the story counts as in the way for as long as it
    // is visible.
    if (_driver.isVisible(Target::named("StoryCell/Prompt"))) tapIfInReach("StoryScrollView/Page");
    return _driver.isVisible(Target::named("StoryScrollView"));
}

void MenuBot::goHome() {
    if (isAt(R::Scene::Home)) return;
    tap("Places/Home");
    settle();
}

void MenuBot::editParty(const std::vector<MagicType>& party) {
    // A copy from before the first swap, so that the changes made below do not affect who counts
    // as a newcomer.
    const std::vector<MagicType> before = playData().magics().currentParty().types();
    tap("Bar/Party");
    for (const MagicType newcomer : party) {
        if (ArrayExtension::contains(before, newcomer)) continue;
        // Slot 0 is left alone, and so is a spirit that the new party keeps. With A, B and C in
        // the slots and A, C and D wanted, D is the one newcomer and takes the slot of B.
        const auto isSpare = [&party](const PartyEditorCell& cell) {
            return cell.data()->index > 0 && !ArrayExtension::contains(party, spiritIn(cell));
        };
        tapCell<PartyEditorCell>(isSpare, "Slots");
        tapCell<PartyEditorCell>([newcomer](const auto& cell) { return spiritIn(cell) == newcomer; }, "Bench/Reserve");
    }
    settle();
}

void MenuBot::give(planning::Gift gift) {
    const EventCharacterType receiver = MagicTypeExtension::toEventCharacter(gift.spirit);
    tap("Bar/Presents");
    tap("PresentMenu/Give");
    tapCell<PresentCharacterSelectionCell>(
        [receiver](const auto& cell) { return cell.data()->eventCharacterType == receiver; },
        "PresentCharacterSelectionDialog/Spirits");

    // Further presents for the same spirit are given while its list is open. A gift for another
    // spirit ends the loop, and is left to a later errand.
    for (std::optional next = gift; next && next->spirit == gift.spirit; next = planning::nextGift()) {
        tapCell<PresentSelectionCell>([&next](const auto& cell) { return cell.data()->presentData == next->present; },
                                      "PresentSelectionDialog/Presents",
                                      PresentTrade::heldCount(*next->present) > 0 ? "Give" : "Generate");
        tap("PresentGivingDialog/Yes");
        // Whatever the present brings up is dismissed until the list is in front again, where the
        // next round looks for its row.
        const auto isBackAtList = [this] {
            const Ref<AbstractDialog> dialog = dialogs::topmost();
            if (dialog->object().name() == "PresentSelectionDialog") return true;
            if (dialogs::dismiss(_driver, *dialog)) _driver.wait(timeBetweenTaps);
            return false;
        };
        _driver.waitUntil(isBackAtList, [] { return "the present's result does not close"; });
    }
    settle();
}

void MenuBot::rest() {
    goHome();
    tap("Bed");
    const Target video = Target::named("BedDialog/WatchVideo");
    // The video button in reach shows that the dialog is ready. Without this wait, a ticket button
    // that is merely late would be taken for missing.
    _driver.waitUntil([&] { return _driver.tapPoint(video).has_value(); }, [&] { return _driver.explain(video); });
    // An even count of rests, such as 0 or 2, is the ticket's turn. If its button is out of reach,
    // the video is used after all.
    const bool isTicketsTurn = playData().stats().totalBedCount() % 2 == 0;
    if (!isTicketsTurn || !tapIfInReach("BedDialog/UseTicket")) _driver.tap(video);
    _driver.waitUntil([] { return playData().isMaxMotivation(); }, [] { return "the bed gave no rest"; });
    settle();
}

void MenuBot::depart(const QuestData& quest) {
    if (isAt(R::Scene::Home)) {
        tap("Door");
        settle();
    }
    tap("Places/" + quest.dungeon()->key());
    // The row is known by the address of its quest, so `quest` has to be the very object that the
    // dialog lists, not a copy.
    tapCell<QuestSelectionCell>([&quest](const auto& cell) { return cell.data() == &quest; }, "QuestSelectionDialog");
    tap("Depart");
    _driver.waitUntil([] { return isAt(R::Scene::Dungeon); }, [] { return "the departure was refused"; });
}

void MenuBot::tap(const std::string& names) {
    _driver.tap(Target::named(names));
    _driver.wait(timeBetweenTaps);
}

// Looks once and does not wait, so false means that nothing was tapped. `tap` is for objects that
// have to be there.
bool MenuBot::tapIfInReach(const std::string& names) {
    const std::optional<Vec2> point = _driver.tapPoint(Target::named(names));
    if (!point) return false;
    _driver.tapAt(*point);
    _driver.wait(timeBetweenTaps);
    return true;
}

// Waits for the dialog in front to open, then searches its cells again after each drag, because
// scrolling changes which of them are visible. The part is looked up in each cell, and a wanted
// cell is passed over until that part can be tapped.
template <class Cell>
void MenuBot::tapCell(const std::function<bool(const Cell&)>& isWanted, const std::string& list, const char* part) {
    const auto isOpen = [] {
        const Ref<AbstractDialog> dialog = dialogs::topmost();
        return dialog && dialog->opened();
    };
    _driver.waitUntil(isOpen, [&list] { return list + " does not open"; });

    // Down the list, and then up past where it began.
    for (int step = 0; step < 3 * mostScrollSteps; ++step) {
        for (const Ref<Cell>& cell : dialogs::topmost()->object().template getAllInChildren<Cell>()) {
            const Object* control = part ? cell->object().find(part) : &cell->object();
            if (!isWanted(*cell) || !screen::isVisible(*control)) continue;
            if (const std::optional<Vec2> point = reach::pointOn(*control)) {
                _driver.tapAt(*point);
                return _driver.wait(timeBetweenTaps);
            }
        }
        // Ten drags of -300 go 3000 down the list, the next ten lead back to the start, and the
        // last ten go up beyond it. This finds rows above the place where the list happened to
        // open.
        _driver.drag(Target::named(list), {0, step < mostScrollSteps ? -scrollStep : scrollStep});
    }
    throw PlaytestFailure("the row that is wanted is not in " + list);
}

}  // namespace vesper
