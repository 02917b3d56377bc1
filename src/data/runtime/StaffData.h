#pragma once

#include "data/master/EndingTable.h"
#include "data/runtime/AbstractGroupData.h"

namespace vesper {

/// Entries of the credits that are shown together. The first speaks for them all.
class StaffData final : public AbstractGroupData<StaffMasterData> {
public:
    explicit StaffData(const StaffMasterData& firstEntry) { add(firstEntry); }

    StaffType type() const { return first()->type(); }
    std::string title() const { return text(LocaleCategory::Staff, first()->title); }
    float duration() const { return first()->duration; }
};

}  // namespace vesper
