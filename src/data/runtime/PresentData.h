#pragma once

#include "data/master/PresentTable.h"
#include "data/runtime/AbstractRuntimeData.h"

namespace vesper {

/// A kind of present.
class PresentData : public AbstractRuntimeData {
public:
    PresentData(const PresentMasterData& master, uint32_t index) : _master(&master), _index(index) {}

    const PresentMasterData& master() const { return *_master; }
    /// Its place in lists.
    uint32_t index() const { return _index; }
    const std::string& key() const { return _master->key; }
    std::string name() const { return text(LocaleCategory::Name, _master->name); }
    std::string description() const { return formattedText(LocaleCategory::Information, _master->description); }

    /// The player holds one, or can generate one and knows the spirit it is meant for.
    bool available() const;
    /// The likability it gives that spirit, medals included.
    uint32_t calcPoint(MagicType type) const;

private:
    const PresentMasterData* _master;
    uint32_t _index;
};

}  // namespace vesper
