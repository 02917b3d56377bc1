#pragma once

#include "battle/BattleContext.h"
#include "data/runtime/MagicData.h"
#include "data/save/BattleStatus.h"

namespace vesper {

class MagicLocalData;
struct TarotSpecMasterData;

/// A spirit in battle. Its figures come from its likability level and the tarot cards held, and its tension sets the
/// cost and the strength of a cast. Every draw is made while a task is built; running it only shows and applies.
class AbstractBattleMagic : public BattleContext, public std::enable_shared_from_this<AbstractBattleMagic> {
public:
    /// How a cast reports back.
    struct Callbacks {
        std::function<void(uint32_t)> onDamage = [](uint32_t /*damage*/) {};
    };

    explicit AbstractBattleMagic(std::shared_ptr<MagicStatusLocalData> status) : _status(std::move(status)) {}
    virtual ~AbstractBattleMagic() = default;

    virtual MagicType type() const = 0;
    MagicCategory category() const { return MagicTypeExtension::getCategory(type()); }
    ElementType element() const { return MagicTypeExtension::getElement(type()); }

    /// Shared with the player's status record, so the tension is saved with the run.
    MagicStatusLocalData& status() const { return *_status; }
    /// Null for a spirit that the player does not have, which fights at level 1.
    const MagicLocalData* localData() const { return _localData; }
    const MagicData& data() const;
    const MagicMasterData& master() const { return data().master(); }
    const MagicSpecData& spec() const { return data().spec(); }
    const MagicBonusParam& bonus() const { return master().bonus; }
    uint32_t likabilityLevel() const;

    uint32_t tension() const { return _status->tension(); }
    void setTension(uint32_t tension) { _status->setTension(tension); }
    void addTension(int delta) { _status->addTension(delta); }
    bool isMaxTension() const;
    /// The MP that a cast costs.
    uint32_t magicPower() const { return tension(); }
    float tensionCorrection() const { return data().calcTensionCorrection(tension()); }
    std::optional<R::Effect> currentEffect() const;

    // By its level.
    uint32_t powerBase() const { return spec().getPower(likabilityLevel()); }
    uint32_t agilityBase() const { return spec().getAgility(likabilityLevel()); }
    uint32_t luckBase() const { return spec().getLuck(likabilityLevel()); }
    float durationBase() const { return spec().getDuration(likabilityLevel()); }

    // From tarot cards.
    uint32_t powerExtra() const { return _powerExtra; }
    void setPowerExtra(uint32_t extra) { _powerExtra = extra; }
    uint32_t agilityExtra() const { return _agilityExtra; }
    void setAgilityExtra(uint32_t extra) { _agilityExtra = extra; }
    uint32_t luckExtra() const { return _luckExtra; }
    void setLuckExtra(uint32_t extra) { _luckExtra = extra; }
    uint32_t durationExtraRatio() const { return _durationExtraRatio; }
    void setDurationExtraRatio(uint32_t percentage) { _durationExtraRatio = percentage; }

    // The two together.
    uint32_t power() const { return powerBase() + _powerExtra; }
    uint32_t agility() const { return agilityBase() + _agilityExtra; }
    uint32_t luck() const { return luckBase() + _luckExtra; }
    float duration() const;

    // As a cast uses them, under the player's status effects.
    virtual uint32_t modifiedPower() const { return power(); }
    uint32_t modifiedAgility() const;
    uint32_t modifiedLuck() const;
    uint32_t modifiedCritical() const;
    virtual float modifiedDuration() const { return duration(); }

    void setup();
    void refreshExtra();
    /// Whether the row means anything to this magic.
    virtual bool applyTarot(const TarotSpecMasterData& row);

    /// Its last cast hit.
    bool isHit() const { return _isHit; }
    void prepare() { _isHit = true; }
    /// It needs the player and an enemy.
    virtual TaskPtr createTaskOnUse(const Callbacks& callbacks) = 0;
    /// The bonus of a cast that hit at maximum tension.
    TaskPtr createTaskAfterUse();

protected:
    uint32_t calcHitProbability() const;
    /// Notes whether the cast hit, and then plays `effectTask`.
    TaskPtr createUseTask(bool hit, TaskPtr effectTask);
    static void countHit(bool hit);
    /// Takes a row of that type into the power.
    bool applyPowerTarot(const TarotSpecMasterData& row, TarotEffectType effectType);

private:
    TaskPtr createBonusTask() const;
    Ref<AbstractBattleCharacter> bonusTarget() const;

    const MagicLocalData* _localData = nullptr;
    std::shared_ptr<MagicStatusLocalData> _status;
    const MagicData* _data = nullptr;
    bool _isHit = true;
    uint32_t _powerExtra = 0;
    uint32_t _agilityExtra = 0;
    uint32_t _luckExtra = 0;
    uint32_t _durationExtraRatio = 0;
};

/// Shared, because the command view goes on showing a magic after the player has fallen.
using BattleMagicPtr = std::shared_ptr<AbstractBattleMagic>;

}  // namespace vesper
