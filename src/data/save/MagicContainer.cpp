/*
 * Keeps the player's spirits in two forms: a list that owns the records and gives the display
 * order, and a table from type to raw pointer for lookups. Adding or removing a record has to
 * change both, or the table points at a destroyed record. Parties store names and ask the
 * container about them, so a spirit that is removed or disabled keeps its slot until
 * `refreshParties` runs.
 */
#include "data/save/MagicContainer.h"

#include "app/Definitions.h"
#include "engine/core/Fields.h"

#include <algorithm>

namespace vesper {
namespace {

MagicType typeOfSlot(const std::string& slot) {
    return enumFromName<MagicType>(slot).value_or(MagicType::Invalid);
}

}  // namespace

std::vector<MagicType> MagicContainer::Party::types() const {
    std::vector<MagicType> types;
    std::ranges::transform(_magics, std::back_inserter(types), typeOfSlot);
    return types;
}

void MagicContainer::Party::setTypes(const std::vector<MagicType>& types) {
    _magics.clear();
    for (const MagicType type : types) {
        if (type == MagicType::Invalid) {
            _magics.emplace_back();
        } else if (_container->contains(type)) {
            // A type that is not held is left out and later ones move up: `Invalid`, one not held,
            // then a held Meteor give two slots, with Meteor in the second.
            _magics.emplace_back(enumName(type));
        }
    }
}

uint32_t MagicContainer::Party::count() const {
    const auto takesPart = [this](MagicType type) { return _container->isEnabled(type); };
    return static_cast<uint32_t>(std::ranges::count_if(types(), takesPart));
}

void MagicContainer::Party::refresh() {
    for (std::string& slot : _magics) {
        if (!_container->isEnabled(typeOfSlot(slot))) slot = enumName(MagicType::Invalid);
    }
}

void MagicContainer::Party::fields(Fields& f) {
    f("_magics", _magics);
}

MagicLocalData& MagicContainer::add(const MagicLocalData& magic) {
    // Copied first, because `magic` may refer to the very record that `remove` is about to
    // destroy.
    const auto added = std::make_shared<MagicLocalData>(magic);
    remove(added->type());
    _magics.push_back(added);
    _magicTable[added->type()] = added.get();
    return *added;
}

MagicLocalData* MagicContainer::get(MagicType type, bool skipDisabled) const {
    const auto found = _magicTable.find(type);
    if (found == _magicTable.end() || (skipDisabled && !found->second->enabled())) return nullptr;
    return found->second;
}

MagicLocalData* MagicContainer::get(int index) const {
    if (_magics.empty()) return nullptr;
    const auto size = static_cast<int>(_magics.size());
    // The remainder keeps the sign of `index`, so the size is added before the second one. With 3
    // spirits, -1 stays -1, then becomes 2, the last; 3 gives 0, the first.
    return _magics[static_cast<size_t>((index % size + size) % size)].get();
}

bool MagicContainer::canUseUnion() const {
    return enabledCount() >= Definitions::maxPartyMembers;
}

MagicContainer::List MagicContainer::all() const {
    List magics;
    for (const auto& magic : _magics) magics.push_back(get(magic->type()));
    return magics;
}

std::vector<MagicType> MagicContainer::enabledMagicTypes() const {
    std::vector<MagicType> types;
    std::ranges::transform(enabledMagics(), std::back_inserter(types), &MagicLocalData::type);
    return types;
}

MagicContainer::List MagicContainer::enumerate(const Predicate& predicate) const {
    List magics = all();
    std::erase_if(magics, [&](const MagicLocalData* magic) { return !predicate(*magic); });
    return magics;
}

void MagicContainer::forEach(const std::function<void(MagicLocalData&)>& action) const {
    // The pointers are gathered beforehand, so the action must not remove a spirit that is still
    // to be visited.
    for (MagicLocalData* magic : all()) action(*magic);
}

bool MagicContainer::remove(MagicType type) {
    std::erase_if(_magics, [type](const auto& magic) { return magic->type() == type; });
    return _magicTable.erase(type) > 0;
}

void MagicContainer::removeAll(const Predicate& predicate) {
    // Goes through the types and not the list, which `remove` shortens on the way.
    for (const MagicType type : enumValues<MagicType>()) {
        const MagicLocalData* magic = get(type);
        if (magic && predicate(*magic)) remove(type);
    }
}

void MagicContainer::clear() {
    _magicTable.clear();
    _magics.clear();
}

void MagicContainer::swap(MagicType type1, MagicType type2) {
    const auto first = std::ranges::find(_magics, type1, &MagicLocalData::type);
    const auto second = std::ranges::find(_magics, type2, &MagicLocalData::type);
    if (first != _magics.end() && second != _magics.end()) std::iter_swap(first, second);
}

void MagicContainer::sort() {
    std::ranges::stable_sort(_magics, {}, &MagicLocalData::type);
}

void MagicContainer::setCurrentPartyIndex(uint32_t index) {
    // Keeps `currentParty` within the list, where `at` would throw: with three parties, 5 becomes
    // 2.
    _currentPartyIndex = std::min(index, Definitions::maxPartySet - 1);
}

void MagicContainer::refreshParties() {
    _parties.resize(Definitions::maxPartySet);
    for (Party& party : _parties) {
        // A party just added has no container yet, and `refresh` looks its spirits up there.
        party.setContainer(this);
        party.refresh();
    }
    setCurrentPartyIndex(_currentPartyIndex);
}

void MagicContainer::fields(Fields& f) {
    f("_magics", _magics);
    f("_parties", _parties);
    f("_currentPartyIndex", _currentPartyIndex);
}

void MagicContainer::afterRead() {
    std::erase_if(_magics, [](const auto& magic) { return !magic || magic->type() == MagicType::Invalid; });
    // The table is not saved. It must be complete before `refreshParties`, which would otherwise
    // find no spirit enabled and empty the slots.
    _magicTable.clear();
    for (const auto& magic : _magics) _magicTable[magic->type()] = magic.get();
    refreshParties();
}

}  // namespace vesper
