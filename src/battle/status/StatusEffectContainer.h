#pragma once

#include "battle/status/AbstractStatusEffect.h"

#include <functional>
#include <vector>

namespace vesper {

/// The status effects on a character, one of each type, in the order they began. It keeps the history in the
/// character's status record in step, so that the record can be saved at any time.
class StatusEffectContainer {
public:
    using Predicate = std::function<bool(const AbstractStatusEffect&)>;

    /// Brings the effects of `history` to life. It must outlive the container.
    explicit StatusEffectContainer(StatusEffectHistory& history);

    auto begin() const { return _statusEffects.begin(); }
    auto end() const { return _statusEffects.end(); }
    uint32_t count() const { return static_cast<uint32_t>(_statusEffects.size()); }

    /// Enabled or not; null when there is none.
    StatusEffectPtr get(StatusEffectType type) const;
    StatusEffectPtr operator[](StatusEffectType type) const { return get(type); }
    bool contains(StatusEffectType type) const { return get(type) != nullptr; }
    bool contains(const AbstractStatusEffect& effect) const { return get(effect.type()).get() == &effect; }
    bool contains(const Predicate& predicate) const;
    std::vector<StatusEffectPtr> enumerate(const Predicate& predicate) const;
    void forEach(const std::function<void(AbstractStatusEffect&)>& action) const;

    /// Puts it last and marks it new. Gives the effect that it replaces, if any.
    StatusEffectPtr add(const StatusEffectPtr& effect);
    void remove(StatusEffectType type);
    void remove(const AbstractStatusEffect& effect) { remove(effect.type()); }
    void removeAll(const Predicate& predicate);
    void clear();
    void clear(StatusEffectCategory category);

    void resetTime();
    void resetTime(StatusEffectCategory category);
    void setOwner(const Ref<AbstractBattleCharacter>& owner);

private:
    void writeHistory();

    std::vector<StatusEffectPtr> _statusEffects;
    StatusEffectHistory* _history;
};

}  // namespace vesper
