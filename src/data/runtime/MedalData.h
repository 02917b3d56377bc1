#pragma once

#include "data/master/MedalTable.h"
#include "data/runtime/AbstractRuntimeData.h"

namespace vesper {

/// A medal. `PlayData` sums up what the medals give.
class MedalData : public AbstractRuntimeData {
public:
    MedalData(const MedalMasterData& master, uint32_t index) : _master(&master), _index(index) {}

    const MedalMasterData& master() const { return *_master; }
    /// Its place in lists.
    uint32_t index() const { return _index; }
    MedalEffectType effectType() const { return _master->effectType(); }
    MagicType effectTarget() const { return _master->effectTarget(); }
    uint32_t increaseRate() const { return _master->increaseRate; }

    std::string myStatusDescription() const {
        return replaceText(LocaleCategory::Information, _master->myStatusDescription);
    }
    /// The text with its spirit for {name} and its rate for {value}; "-" when the text is missing.
    std::string replaceText(LocaleCategory category, std::string_view key) const;

private:
    const MedalMasterData* _master;
    uint32_t _index;
};

}  // namespace vesper
