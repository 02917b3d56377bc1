#pragma once

#include "data/runtime/AbstractRuntimeData.h"

#include <cstdint>
#include <vector>

namespace vesper {

/// Runtime data with children in order, such as a dungeon's quests. The children belong to `DataManager`'s tables,
/// and are never null.
template <class Data>
class AbstractGroupData : public AbstractRuntimeData {
public:
    AbstractGroupData() = default;
    AbstractGroupData(AbstractGroupData&&) = default;
    AbstractGroupData& operator=(AbstractGroupData&&) = default;
    virtual ~AbstractGroupData() = default;

    const std::vector<const Data*>& children() const { return _children; }
    uint32_t count() const { return static_cast<uint32_t>(_children.size()); }
    bool hasChildren() const { return !_children.empty(); }
    /// Null when there are no children.
    const Data* first() const { return hasChildren() ? _children.front() : nullptr; }
    const Data* last() const { return hasChildren() ? _children.back() : nullptr; }

    virtual void add(const Data& data) { _children.push_back(&data); }
    virtual void clear() { _children.clear(); }

protected:
    std::vector<const Data*> _children;
};

}  // namespace vesper
