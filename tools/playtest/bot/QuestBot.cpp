/*
 * Plays one quest as a loop of observing, waiting until something can be tapped, tapping and
 * pausing. Each observation copies the state of the scene into the report and asks the caller's
 * condition whether to stop. When acting, dialogs come before story lines and story lines before
 * battle, where a wish is chosen by style and turned into a control on the screen. All taps go
 * through one method that checks visibility and reach first. The scene can vanish during any wait,
 * so the end of the quest is checked again after frames have run.
 */
#include "playtest/bot/QuestBot.h"

#include "app/scenes/GameSceneManager.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/view/BattleCommandView.h"
#include "battle/view/MagicController.h"
#include "data/runtime/DataManager.h"
#include "dungeon/BattleActionQueue.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/stage/DungeonUIRoot.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "menus/story/StoryScrollView.h"
#include "playtest/Reach.h"
#include "playtest/Screen.h"
#include "playtest/bot/Dialogs.h"
#include "playtest/bot/Tactics.h"

#include <fmt/core.h>

namespace vesper {
namespace {

// Virtual seconds.
constexpr double timeBetweenTaps = 0.2;
constexpr double longestQuest = 3600;
/// With nothing to tap and no blow struck. The staff roll is the longest such wait.
constexpr double longestStandstill = 240;

/// In characters of UTF-8.
uint32_t lengthOf(std::string_view text) {
    // Continuation bytes have the top bits 10, so counting all other bytes counts characters: a
    // letter encoded in two bytes adds 1.
    return static_cast<uint32_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

std::string QuestReport::describe() const {
    return fmt::format("{}: {} after {} rounds in {:.0f} s; HP {}/{}, MP {}/{}{}; {} casts, {} unions, {} cool-downs",
                       quest, won ? "won" : "not won", roundsWon, seconds, hp, maxHp, mp, maxMp,
                       revived ? ", revived" : "", casts, unions, coolDowns);
}

QuestReport QuestBot::play(std::function<bool(DungeonScene&)> until) {
    const auto hasBegun = [this] {
        const bool isAtTitle = GameSceneManager::isCurrentScene(R::Scene::Title) && _driver.game().takesInput();
        // Start is tapped only if there is a run to resume. The check repeats while waiting, until
        // a dungeon scene exists and is initialized.
        if (isAtTitle && dataManager().dungeonPlayData()) _driver.tap(Target::named("Start"));
        _scene = engine().world().findComponent<DungeonScene>();
        return _scene && _scene->isInitialized();
    };
    _driver.waitUntil(hasBegun, [] { return "no quest has begun"; });
    _until = std::move(until);
    _stopped = false;
    _report = {.quest = _scene->quest().key()};

    const double start = _driver.game().seconds();
    const auto explain = [this] {
        return fmt::format("the quest is stuck in the state {}", enumName(_scene->state()));
    };
    // Observing first lets the condition stop the quest before a single tap.
    for (observe(); !isDone(); pause(timeBetweenTaps)) {
        // The HP is captured by value when the wait begins, because observe() overwrites the
        // report. A drop from 50 to 40 ends this wait and so starts a new standstill limit, which
        // keeps a long fight without taps from counting as stuck.
        const auto hasMovedOn = [this, hp = _report.hp] {
            observe();
            return isDone() || _report.hp < hp || act();
        };
        _driver.waitUntil(hasMovedOn, explain, longestStandstill);
        _report.seconds = _driver.game().seconds() - start;
        if (_report.seconds > longestQuest) throw PlaytestFailure("the quest does not end");
    }
    // A caller that named a moment depends on reaching it, so leaving the dungeon first is a
    // failure rather than a normal end.
    if (_until && !_stopped) throw PlaytestFailure("the quest ended before that moment: " + _report.describe());
    return _report;
}

bool QuestBot::isDone() const {
    // Test this before using _scene after any frame has run, since a null scene is one of the two
    // ways to be done.
    return _stopped || !_scene;
}

void QuestBot::observe() {
    if (isDone()) return;
    // The report is still filled in after the condition holds, so it describes the very frame in
    // which the bot stopped.
    _stopped = _until && _until(*_scene);

    DungeonPlayData& run = _scene->run();
    _report.roundsWon = run.progress();
    _report.won = !_scene->hasRoundsLeft();
    _report.casts = run.stats().activityCounter().magic;
    _report.unions = run.stats().activityCounter().unionCount;
    _report.coolDowns = run.stats().activityCounter().coolDown;
    if (const Ref<EnemyBattleCharacter> enemy = _scene->enemy()) _report.lastEnemy = enemy->spec().data().key();
    // Without a player the earlier values stay, which is how the report keeps the last HP and MP
    // seen.
    if (const Ref<PlayerBattleCharacter> player = _scene->player()) {
        _report.hp = player->hp();
        _report.maxHp = player->maxHp();
        _report.mp = player->mp();
        _report.maxMp = player->maxMp();
        _report.revived = player->status()->revived();
    }
}

void QuestBot::pause(double seconds) {
    // The end time is fixed once, when the closure is made. Observing on every check keeps the
    // stop condition alive between taps too.
    const auto isOver = [this, end = _driver.game().seconds() + seconds] {
        observe();
        return isDone() || _driver.game().seconds() >= end;
    };
    _driver.waitUntil(isOver, [] { return "time does not pass"; });
}

bool QuestBot::act() {
    if (_scene->isInSceneTransition()) return false;
    // An open dialog takes the whole turn, even if it cannot be dismissed yet; nothing beneath it
    // is tried.
    if (const Ref<AbstractDialog> dialog = _scene->uiRoot()->hasDialogs() ? dialogs::topmost() : nullptr) {
        return dialogs::dismiss(_driver, *dialog);
    }
    if (_scene->isStoryViewActive()) return readLine();
    // Battle input waits until the action queue is empty, so that a choice is made on settled HP,
    // MP and tension.
    return _scene->canOperate() && _scene->isContinuingBattle() && !_scene->actions().hasTasks() && fight();
}

bool QuestBot::readLine() {
    const Ref<StoryScrollView> story = _scene->bottomView().storyView;
    const StoryLine line = story->lastData();
    if (!line || line->read() || !_driver.isVisible(Target::named("StoryCell/Prompt"))) return false;
    if (!tap(story->object().find("Page"))) return false;
    // A tap may leave the line unread. It is counted only once it is marked as read, and the check
    // above skips lines already read, so none is counted twice.
    if (line->read()) {
        ++_report.linesRead;
        _report.charactersRead += lengthOf(line->text());
    }
    return true;
}

bool QuestBot::fight() {
    // The clock starts when the bot could first act and is cleared only by a cast or union. The
    // charges leading up to one cast therefore share a single hesitation.
    if (!_decisionTime) _decisionTime = _driver.game().seconds() + _thinkingTime;
    if (_driver.game().seconds() < *_decisionTime) return false;

    const Choice wish = choose();
    // A wish to wait has no control, so it fails here and goes on to the guide check. That is how
    // even the idle style obeys a tutorial.
    if (perform(wish)) return true;

    // A guide leaves a single control within reach, and then that is the one to tap.
    std::vector<Choice> withinReach;
    for (const Move move : {Move::Charge, Move::Cast, Move::CoolDown}) {
        const Object* control = controlFor({move});
        if (_scene->isOpeningOrTutorial() && control && reach::pointOn(*control)) withinReach.push_back({move});
    }
    return withinReach.size() == 1 && perform(withinReach.front());
}

QuestBot::Choice QuestBot::choose() const {
    const PlayerBattleCharacter& player = *_scene->player();
    if (_style == Style::idle) return {};
    if (_style == Style::sensible && player.canUnion()) return {Move::Union};

    const Tensions now = tactics::current(player);
    const Tensions plan = _style == Style::naive ? tactics::naive(player) : tactics::sensible(player, *_scene->enemy());
    // A plan of zeros means that no charge is worth making, so the bot waits.
    if (std::ranges::count(plan, 0U) == std::ssize(plan)) return {};
    // Tension can only be lowered by a cool-down. If one was just made and the tension still
    // exceeds the plan, casting what is there avoids cooling down over and over.
    if (tactics::needsCoolDown(now, plan)) return {_justCooledDown && player.canRun() ? Move::Cast : Move::CoolDown};
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // Charges one step per call, filling the first magic that falls short. From 0, 1 to a plan
        // of 2, 1 takes two calls on the first magic, and then the cast follows.
        if (now[i] < plan[i]) return {Move::Charge, i};
    }
    return {Move::Cast};
}

const Object* QuestBot::controlFor(Choice choice) const {
    const BattleCommandView& view = *_scene->bottomView().commandView;
    switch (choice.move) {
        case Move::Wait: return nullptr;
        case Move::Cast: return view.object().find("Run");
        case Move::CoolDown: return view.object().find("CoolDown");
        case Move::Union: return view.object().find("Union");
        case Move::Charge: break;
    }
    const std::vector<BattleMagicPtr>& magics = _scene->player()->magics();
    for (const Ref<MagicController>& controller : view.magicControllers()) {
        // Controllers are matched by the magic they hold, not by position, as the index refers to
        // the player's own list. An index out of range finds nothing.
        if (choice.magic < magics.size() && controller->magic() == magics[choice.magic]) return &controller->object();
    }
    return nullptr;
}

bool QuestBot::perform(Choice choice) {
    if (!tap(controlFor(choice))) return false;
    // A charge leaves the flag alone, so it survives from the cool-down until the next cast or
    // union.
    if (choice.move != Move::Charge) _justCooledDown = choice.move == Move::CoolDown;
    if (choice.move == Move::Cast || choice.move == Move::Union) _decisionTime.reset();
    return true;
}

bool QuestBot::tap(const Object* object) {
    const std::optional<Vec2> point = object && screen::isVisible(*object) ? reach::pointOn(*object) : std::nullopt;
    if (!point) return false;
    _driver.press(*point);
    // Observes while the finger is still down, so the stop condition also sees that moment. The
    // release follows in any case, leaving no press open.
    observe();
    _driver.release(*point);
    return true;
}

}  // namespace vesper
