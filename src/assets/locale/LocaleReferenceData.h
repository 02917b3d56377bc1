#pragma once

#include "assets/GameEnums.h"
#include "engine/core/Ordered.h"

#include <cstdint>
#include <string>

namespace vesper {

struct MagicLikabilityPointLocaleMasterData;

/// The texts that are found by a game enum. The data service fills the three tables from the master data.
class LocaleReferenceData {
public:
    /// Keys of the category `Name`.
    OrderedMap<EventCharacterType, std::string> characterNames;
    /// Keys of the category `Information`.
    OrderedMap<MissionType, std::string> missionDescs;
    /// Rows of a table that the data service keeps loaded.
    OrderedMap<MagicLikabilityType, const MagicLikabilityPointLocaleMasterData*> magicLikabilities;

    /// The data service's.
    static const LocaleReferenceData& current();

    /// Empty for someone without a name.
    std::string getCharacterName(EventCharacterType type) const;
    std::string getCharacterName(MagicType type) const;
    /// With `value` filled in; "-" when there is no description.
    std::string getMissionDesc(MissionType type, uint32_t value) const;
};

}  // namespace vesper
