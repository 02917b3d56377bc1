#pragma once

#include "battle/characters/AbstractBattleCharacter.h"

#include <map>

namespace vesper {

/// How an enemy stands. Unlike the player's record it is never saved: a resumed round begins anew.
class EnemyBattleCharacterStatusLocalData final : public BattleCharacterStatusLocalData {
public:
    ElementType element() const { return _element; }
    void setElement(ElementType element) { _element = element; }
    float waitTime() const { return _waitTime; }
    void setWaitTime(float seconds) { _waitTime = seconds; }

private:
    ElementType _element = ElementType::None;
    float _waitTime = 0;
};

/// One form of a round's enemy. When its clock runs out it asks the stage for a turn, and when that turn comes its
/// script chooses: first the common branches, then those of its state, and last a weighted pick from the state.
class EnemyBattleCharacter final
    : public AbstractBattleCharacterOf<EnemyBattleCharacterSpec, EnemyBattleCharacterStatusLocalData> {
public:
    /// Counts finished actions, in all and by key.
    class Counter {
    public:
        uint32_t actionCount() const { return _actionCount; }
        uint32_t operator[](const std::string& key) const;
        void set(const std::string& key, uint32_t count) { _actionCountTable[key] = count; }
        auto begin() const { return _actionCountTable.begin(); }
        auto end() const { return _actionCountTable.end(); }

        void onAfterAct(const std::string& key);
        void reset() { *this = {}; }

    private:
        uint32_t _actionCount = 0;
        std::map<std::string, uint32_t> _actionCountTable;
    };

    /// Its picture has loaded and is shown.
    bool isInitialized() const { return _isInitialized; }

    uint32_t power() const { return spec().power(); }
    uint32_t luck() const { return spec().luck(); }
    uint32_t modifiedPower() const { return modifyPower(power()); }
    uint32_t modifiedLuck() const { return modifyLuck(luck()); }
    uint32_t modifiedCritical() const;
    /// The damage that a magic of that power does to this enemy.
    uint32_t calcDamageByPower(uint32_t power, float tensionCorrection) const;

    ElementType element() const override { return status()->element(); }
    void setElement(ElementType element) { status()->setElement(element); }
    ElementType defaultElement() const { return spec().element(); }

    /// Seconds to the next action; 0 while one is queued or under way.
    float waitTime() const { return status()->waitTime(); }
    void setWaitTime(float seconds) { status()->setWaitTime(seconds); }
    float waitTimeUnit() const { return spec().waitTime(); }
    float waitTimeRatio() const;
    bool waiting() const { return waitTime() > 0; }
    /// This frame's time on a clock that may be hastened or slowed.
    float modifiedDeltaTime() const;

    // What branch conditions ask.
    /// A key; empty before the first action.
    std::string lastAction() const { return _lastAction ? _lastAction->key() : std::string(); }
    bool isFirstAction() const { return totalActionCount() == 0; }
    uint32_t totalActionCount() const { return _counter.actionCount(); }
    uint32_t getTotalActionCount(const std::string& key) const { return _counter[key]; }
    bool isFirstActionInState() const { return totalActionCountInState() == 0; }
    uint32_t totalActionCountInState() const { return _counterInState.actionCount(); }
    uint32_t getTotalActionCountInState(const std::string& key) const { return _counterInState[key]; }

    /// A whole turn, chosen and decided now; null when the enemy is dead.
    TaskPtr createTaskOnAct();
    /// It may change the state. Null when the script offers nothing.
    const EnemyActionData* nextAction();
    /// Without an action the enemy idles for a second.
    TaskPtr createActionTask(const EnemyActionData* action);

    void fields(Fields& f) override;

private:
    /// Absent when a group leaves the choice to the next; null when it leaves it to the state's weighted pick.
    using Decision = std::optional<const EnemyActionData*>;

    void onSetupStatus(bool newStatus) override;
    static Routine coLoadSprite(Ref<EnemyBattleCharacter> self);
    void onLateUpdate() override;
    void onDead(const std::optional<DamageInformation>& info) override;
    void onAddStatusEffect(const AbstractStatusEffect& effect) override;

    Decision branch(const EnemyBranchGroupData* group, bool enabledTransition);
    Decision processBranch(const EnemyBranchData& branch);
    const EnemyActionData* transit(const EnemyActionGroupData& state);
    void addSteps(TaskQueue& queue, const EnemyActionData& action);
    void countAction(const EnemyActionData* action);

    /// Holds the picture, and is hidden while that loads.
    Ref<Object> _root;
    bool _isInitialized = false;

    const EnemyActionGroupData* _currentState = nullptr;
    const EnemyBranchGroupData* _commonBranchGroup = nullptr;
    const EnemyActionData* _lastAction = nullptr;
    Counter _counter;
    Counter _counterInState;
};

}  // namespace vesper
