#pragma once

#include "app/util/CurveUtil.h"
#include "assets/AbstractMasterData.h"
#include "data/master/EnumField.h"

#include <cstdint>

namespace vesper {

/// A value that moves from a minimum to a maximum along a curve, as a ratio goes from 0 to 1.
struct AbstractCurveParam : AbstractMasterData {
    EnumField<CurveType> curveString;

    CurveType curve() const { return curveString.value(); }
    /// A `max` below `min` counts as `min`.
    float applyCurve(float min, float max, float ratio) const;

    void fields(Fields& f);
};

struct AbstractFloatCurveParam : AbstractCurveParam {
    virtual float getValue(float ratio) const = 0;
};

struct FloatCurveParam : AbstractFloatCurveParam {
    float min = 0;
    float max = 0;

    float getValue(float ratio) const override;

    void fields(Fields& f);
};

struct PositiveFloatCurveParam : FloatCurveParam {
    float getValue(float ratio) const override;
};

struct AbstractUintCurveParam : AbstractCurveParam {
    virtual uint32_t getValue(float ratio) const = 0;
};

struct UintCurveParam : AbstractUintCurveParam {
    uint32_t min = 0;
    uint32_t max = 0;

    uint32_t getValue(float ratio) const override;

    void fields(Fields& f);
};

/// Power, defence, agility or luck: always 1 to 99.
struct BattleCurveParam : UintCurveParam {
    BattleCurveParam();

    uint32_t getValue(float ratio) const override;
};

/// A whole number drawn from a range.
struct AbstractUintRandomParam : AbstractMasterData {
    virtual uint32_t getMin() const = 0;
    virtual uint32_t getMax() const = 0;
    /// Both ends can be drawn.
    uint32_t getNext() const;
};

struct UintRandomParam : AbstractUintRandomParam {
    uint32_t min = 0;
    uint32_t max = 0;

    uint32_t getMin() const override { return min; }
    uint32_t getMax() const override { return max; }

    void fields(Fields& f);
};

/// The levels at which an enemy can appear. With `max` left out it is always `min`.
struct RandomLevelParam : UintRandomParam {
    RandomLevelParam();

    uint32_t getMin() const override;
    uint32_t getMax() const override;
    RandomLevelParam copy() const { return *this; }

    void onXmlDeserialized() override;
};

/// Level 2 takes `baseValue` experience, and each further level `ratio` percent more than the one before.
struct ExpParam : AbstractMasterData {
    uint32_t baseValue = 1;
    uint32_t ratio = 0;

    /// 0 for a level that cannot be reached by growing.
    uint32_t getRequiredExpTo(uint32_t level, uint32_t minLevel, uint32_t maxLevel) const;

    void fields(Fields& f);
};

/// A random spread that is `range1` wide around `value1`, `range2` around `value2`, and follows that line elsewhere.
struct LinearRandomRangeParam : AbstractMasterData {
    uint32_t value1 = 0;
    uint32_t range1 = 0;
    uint32_t value2 = 0;
    uint32_t range2 = 0;

    uint32_t apply(uint32_t value) const;

    void fields(Fields& f);
};

/// A row that gives its owner's values from some level on.
class ILevelBandData {
public:
    virtual uint32_t getLevel() const = 0;

protected:
    ~ILevelBandData() = default;
};

}  // namespace vesper
