#pragma once

#include "data/master/StatusEffectParam.h"

#include <functional>
#include <memory>

// How someone stands in a battle. The player's records are saved with the run.

namespace vesper {

/// A status effect and the time it has left.
class StatusEffectLocalData {
public:
    /// To be read from a save.
    StatusEffectLocalData() = default;
    explicit StatusEffectLocalData(const StatusEffectParam& master) : _master(master) { resetTime(); }

    const StatusEffectParam& master() const { return _master; }
    StatusEffectType type() const { return _master.type(); }
    float duration() const { return _master.duration; }

    float remainingTime() const { return _remainingTime; }
    void setRemainingTime(float seconds) { _remainingTime = seconds > 0 ? seconds : 0; }
    void resetTime() { setRemainingTime(duration()); }
    float timeRatio() const { return duration() > 0 ? _remainingTime / duration() : 0; }
    bool enabled() const { return timeRatio() > 0; }

    void fields(Fields& f);
    void afterRead() { setRemainingTime(_remainingTime); }

private:
    StatusEffectParam _master;
    float _remainingTime = 0;
};

/// The saved side of a character's status effects, in the order they began, one of each type. The battle's
/// `StatusEffectContainer` keeps its live effects in step with this list.
struct StatusEffectHistory {
    std::vector<std::shared_ptr<StatusEffectLocalData>> entries;

    void fields(Fields& f);
    void afterRead();
};

/// A spirit's tension.
class MagicStatusLocalData {
public:
    /// To be read from a save.
    MagicStatusLocalData() = default;
    explicit MagicStatusLocalData(MagicType type) : _type(type) {}

    MagicType type() const { return _type; }
    uint32_t tension() const { return _tenstion; }
    /// These keep it between 0 and the maximum.
    void setTension(uint32_t tension);
    void addTension(int delta);

    void fields(Fields& f);
    void afterRead() { setTension(_tenstion); }

private:
    MagicType _type = MagicType::Invalid;
    uint32_t _tenstion = 0;
};

/// What the player and enemies have in common.
class BattleCharacterStatusLocalData {
public:
    virtual ~BattleCharacterStatusLocalData() = default;

    uint32_t hp() const { return _hp; }
    void setHp(uint32_t hp) { _hp = hp; }
    StatusEffectHistory& statusEffects() { return _statusEffects; }

    void fields(Fields& f);

private:
    uint32_t _hp = 1;
    StatusEffectHistory _statusEffects;
};

/// What the player carries from one round to the next.
class PlayerBattleCharacterStatusLocalData final : public BattleCharacterStatusLocalData {
public:
    using Magics = std::vector<std::shared_ptr<MagicStatusLocalData>>;

    /// The run's one revival has been used.
    bool revived() const { return _revived; }
    void setRevived(bool revived) { _revived = revived; }
    uint32_t mp() const { return _mp; }
    void setMp(uint32_t mp) { _mp = mp; }
    uint32_t unionGauge() const { return _union; }
    void setUnionGauge(uint32_t points) { _union = points; }
    /// In party order.
    Magics& magics() { return _magics; }
    const Magics& magics() const { return _magics; }

    /// The party has spirits, and all of them pass.
    bool isOnly(const std::function<bool(MagicType)>& predicate) const;
    bool isOnlyAttackMagics() const;
    bool isOnlyMaleMagics() const;
    bool isOnlyFemaleMagics() const;

    void fields(Fields& f);
    void afterRead() { std::erase(_magics, nullptr); }

private:
    bool _revived = false;
    uint32_t _mp = 0;
    uint32_t _union = 0;
    Magics _magics;
};

}  // namespace vesper
