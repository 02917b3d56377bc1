#pragma once

#include "data/master/DataEnums.h"

#include <cstdint>

namespace vesper {

/// The outcome of one hit, of damage or of healing.
class BattleActionResult {
public:
    explicit BattleActionResult(bool hit) : _hit(hit) {}
    /// A hit. One that is worth nothing is neither critical nor strong or weak.
    explicit BattleActionResult(uint32_t value, ElementRelation relation = ElementRelation::Normal,
                                bool critical = false)
        : _value(value),
          _critical(critical && value != 0),
          _relation(value != 0 ? relation : ElementRelation::Normal) {}

    uint32_t value() const { return _value; }
    void setValue(uint32_t value) { _value = value; }
    bool hit() const { return _hit; }
    void setHit(bool hit) { _hit = hit; }
    bool critical() const { return _critical; }
    void setCritical(bool critical) { _critical = critical; }
    ElementRelation relation() const { return _relation; }
    void setRelation(ElementRelation relation) { _relation = relation; }

    /// It earns the strong effect and the coloured number.
    bool effective() const { return _critical || _relation == ElementRelation::Advantage; }
    BattleActionResult copy() const { return *this; }

private:
    uint32_t _value = 0;
    bool _hit = true;
    bool _critical = false;
    ElementRelation _relation = ElementRelation::Normal;
};

enum class DamageType { Normal, Magic, Union, Poison };

namespace DamageTypeExtension {
/// An attack waits for the end of its action; poison takes effect at once.
constexpr bool isAttacked(DamageType type) {
    return type != DamageType::Poison;
}
}  // namespace DamageTypeExtension

/// One damage as its target receives it.
class DamageInformation {
public:
    DamageInformation(BattleActionResult result, DamageType type) : _result(result), _type(type) {}

    const BattleActionResult& result() const { return _result; }
    BattleActionResult& result() { return _result; }
    void setResult(BattleActionResult result) { _result = result; }
    DamageType type() const { return _type; }
    void setType(DamageType type) { _type = type; }
    bool attacked() const { return DamageTypeExtension::isAttacked(_type); }

    /// The whole party cast at maximum tension. Only magic damage can say so.
    bool isMaxTension() const { return _isMaxTension && _type == DamageType::Magic; }
    void setIsMaxTension(bool isMaxTension) { _isMaxTension = isMaxTension && _type == DamageType::Magic; }

private:
    BattleActionResult _result;
    DamageType _type;
    bool _isMaxTension = false;
};

}  // namespace vesper
