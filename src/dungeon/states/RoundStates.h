#pragma once

#include "app/tasks/Task.h"
#include "dungeon/states/DungeonState.h"

namespace vesper {

/// Nothing is left to decide: the player is running away, or the scene is about to change.
class NoneState final : public AbstractDungeonState {};

/// Waits until the battle is ready, and sets the player walking.
class StartState final : public AbstractDungeonState {
public:
    void enter() override;

private:
    void setOff();
};

/// Saves the run, announces the round, and walks the player up to its enemy.
class MoveState final : public AbstractDungeonState {
public:
    void enter() override;
    void update() override;

private:
    void queueAnnouncement();
    void queueWalk();
};

/// The fighters face each other, and may have something to say first.
class EncounterState final : public AbstractDungeonState {
public:
    void enter() override;
    void update() override;
};

/// The fight itself. The action queue runs it; this takes the player's commands and sees when it is over.
class OperationState final : public AbstractDungeonState {
public:
    void enter() override;
    void update() override;
    void exit() override;

    void onClickRun() override;
    void onClickUnion() override;
    void onClickCoolDown() override;
    /// Gives up the rewards, and counts every round as won.
    void onClickSkip() override;
};

/// The player walks out of view after the last round.
class ExitState final : public AbstractDungeonState {
public:
    void enter() override;
    void update() override;
};

/// The results of a run that reached its goal, and whatever follows them.
class ResultState final : public AbstractDungeonState {
public:
    void enter() override;

private:
    void onResultsRead();
};

/// The results of a defeat.
class LoseState final : public AbstractDungeonState {
public:
    void enter() override;
};

}  // namespace vesper
