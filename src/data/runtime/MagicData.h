#pragma once

#include "data/master/MagicTable.h"
#include "data/runtime/AbstractLevelBandData.h"
#include "data/runtime/MagicLikabilityPointData.h"

namespace vesper {

/// A spirit's figures at each likability level.
class MagicSpecData final : public AbstractLevelBandData<MagicSpecMasterData> {
public:
    uint32_t getPower(uint32_t level) const { return getValue(level, &MagicSpecMasterData::power, 1U); }
    uint32_t getAgility(uint32_t level) const { return getValue(level, &MagicSpecMasterData::agility, 1U); }
    float getDuration(uint32_t level) const { return getValue(level, &MagicSpecMasterData::duration, 0.f); }
    uint32_t getLuck(uint32_t level) const { return getValue(level, &MagicSpecMasterData::luck, 1U); }
};

/// A spirit's profiles, in table order.
class MagicProfileData final : public AbstractGroupData<MagicProfileMasterData> {};

/// All that the tables say of one spirit. The player's own record of it is a `MagicLocalData`.
class MagicData {
public:
    explicit MagicData(MagicType type) : _type(type) {}

    MagicType type() const { return _type; }
    const MagicMasterData& master() const { return _master; }
    const MagicSpecData& spec() const { return _spec; }
    MagicSpecData& spec() { return _spec; }
    const MagicProfileData& profile() const { return _profile; }
    const MagicLikabilityPointData& likabilityPoint() const { return _likabilityPoint; }
    MagicLikabilityPointData& likabilityPoint() { return _likabilityPoint; }

    /// The factor of a cast at that tension.
    float calcTensionCorrection(uint32_t tension) const;

    void setup(const MagicMasterData& master) { _master = master; }
    void add(const MagicProfileMasterData& row) { _profile.add(row); }

private:
    MagicType _type;
    MagicMasterData _master;
    MagicSpecData _spec;
    MagicProfileData _profile;
    MagicLikabilityPointData _likabilityPoint;
};

}  // namespace vesper
