/*
 * Keeps the live status effects of a character next to the history that is saved. The methods that
 * change which effects are held, or their order, finish with writeHistory(), which rebuilds the
 * entries from the list. Entries and effects share their data objects, so a change of remaining
 * time reaches the history without a rewrite.
 */
#include "battle/status/StatusEffectContainer.h"

#include "battle/status/StatusEffects.h"

#include <algorithm>

namespace vesper {

// An entry that the factory refuses gets no effect, but stays in the history until the next
// rewrite. The effects have no owner yet; call setOwner() before using anything that needs one.
StatusEffectContainer::StatusEffectContainer(StatusEffectHistory& history) : _history(&history) {
    for (const auto& entry : history.entries) {
        if (StatusEffectPtr effect = StatusEffectFactory::create(entry)) _statusEffects.push_back(std::move(effect));
    }
}

StatusEffectPtr StatusEffectContainer::get(StatusEffectType type) const {
    const auto found = std::ranges::find(_statusEffects, type, &AbstractStatusEffect::type);
    return found != end() ? *found : nullptr;
}

bool StatusEffectContainer::contains(const Predicate& predicate) const {
    return std::ranges::any_of(_statusEffects, [&](const StatusEffectPtr& effect) { return predicate(*effect); });
}

std::vector<StatusEffectPtr> StatusEffectContainer::enumerate(const Predicate& predicate) const {
    std::vector<StatusEffectPtr> found;
    for (const StatusEffectPtr& effect : _statusEffects) {
        if (predicate(*effect)) found.push_back(effect);
    }
    return found;
}

void StatusEffectContainer::forEach(const std::function<void(AbstractStatusEffect&)>& action) const {
    // The action must not add or remove effects here, as that would invalidate the iteration.
    for (const StatusEffectPtr& effect : _statusEffects) action(*effect);
}

// With Poison and HealHP held, adding a new Poison leaves HealHP, Poison and returns the old one.
// The old effect is not cancelled here and the new one is not given an owner; both are up to the
// caller.
StatusEffectPtr StatusEffectContainer::add(const StatusEffectPtr& effect) {
    StatusEffectPtr replaced = get(effect->type());
    std::erase(_statusEffects, replaced);
    _statusEffects.push_back(effect);
    effect->setIsNew(true);
    writeHistory();
    return replaced;
}

void StatusEffectContainer::remove(StatusEffectType type) {
    removeAll([type](const AbstractStatusEffect& effect) { return effect.type() == type; });
}

void StatusEffectContainer::removeAll(const Predicate& predicate) {
    // The history is rebuilt only if something was erased. Removed effects are dropped without a
    // call to cancel().
    if (std::erase_if(_statusEffects, [&](const StatusEffectPtr& effect) { return predicate(*effect); }))
        writeHistory();
}

void StatusEffectContainer::clear() {
    _statusEffects.clear();
    writeHistory();
}

void StatusEffectContainer::clear(StatusEffectCategory category) {
    removeAll([category](const AbstractStatusEffect& effect) { return effect.category() == category; });
}

// No rewrite is needed: the effects held stay the same and the times live in the shared data.
void StatusEffectContainer::resetTime() {
    forEach(&AbstractStatusEffect::resetTime);
}

void StatusEffectContainer::resetTime(StatusEffectCategory category) {
    for (const StatusEffectPtr& effect : _statusEffects) {
        if (effect->category() == category) effect->resetTime();
    }
}

void StatusEffectContainer::setOwner(const Ref<AbstractBattleCharacter>& owner) {
    for (const StatusEffectPtr& effect : _statusEffects) effect->setOwner(owner);
}

void StatusEffectContainer::writeHistory() {
    _history->entries.clear();
    for (const StatusEffectPtr& effect : _statusEffects) _history->entries.push_back(effect->data());
}

}  // namespace vesper
