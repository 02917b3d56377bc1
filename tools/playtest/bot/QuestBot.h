#pragma once

#include "playtest/Driver.h"

namespace vesper {

class DungeonScene;

/// How a quest went, as last seen.
struct QuestReport {
    std::string quest;
    /// The run reached its goal.
    bool won = false;
    uint32_t roundsWon = 0;
    uint32_t hp = 0, maxHp = 0, mp = 0, maxMp = 0;
    bool revived = false;
    uint32_t casts = 0, unions = 0, coolDowns = 0;
    /// The key of the last one met.
    std::string lastEnemy = {};
    /// Of the story.
    uint32_t linesRead = 0, charactersRead = 0;
    /// Virtual seconds.
    double seconds = 0;

    /// One line.
    std::string describe() const;
};

/// Plays the quest at hand by taps, at a human pace: it reads the story, follows the guides, fights, and confirms
/// every dialog, until the dungeon is left.
class QuestBot {
public:
    enum class Style {
        /// See `tactics::sensible`; it also fires a union as soon as it can.
        sensible,
        naive,
        /// Never acts in battle, unless a guide makes it.
        idle,
    };

    explicit QuestBot(Driver& driver, Style style = Style::sensible) : _driver(driver), _style(style) {}

    /// The seconds for which it hesitates before each cast, while the enemy's clock runs on.
    void setThinkingTime(double seconds) { _thinkingTime = seconds; }

    /// Waits for the dungeon first, and at the title resumes an interrupted run.
    /// It stops early in the frame in which `until` holds.
    QuestReport play(std::function<bool(DungeonScene&)> until = nullptr);

private:
    enum class Move { Wait, Charge, Cast, CoolDown, Union };
    struct Choice {
        Move move = Move::Wait;
        /// The magic to charge.
        std::size_t magic = 0;
    };

    bool isDone() const;
    void observe();
    /// Runs frames, but not past the end.
    void pause(double seconds);

    // Each answers whether it tapped something.
    bool act();
    bool readLine();
    bool fight();
    bool perform(Choice choice);
    bool tap(const Object* object);

    Choice choose() const;
    const Object* controlFor(Choice choice) const;

    Driver& _driver;
    Style _style;
    Ref<DungeonScene> _scene;
    std::function<bool(DungeonScene&)> _until;
    bool _stopped = false;
    double _thinkingTime = 0;
    /// When it knows what to cast next. No value until it has had a chance to think.
    std::optional<double> _decisionTime;
    /// Nothing has been cast since the last cool-down.
    bool _justCooledDown = false;
    QuestReport _report;
};

}  // namespace vesper
