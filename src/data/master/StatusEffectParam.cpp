/*
 * Names the stored columns of a status effect; the action variant adds its target and probability
 * after the inherited three.
 */
#include "data/master/StatusEffectParam.h"

#include "engine/core/Fields.h"

namespace vesper {

void StatusEffectParam::fields(Fields& f) {
    f("typeString", typeString);
    f("duration", duration);
    f("value", value);
}

void StatusEffectActionParam::fields(Fields& f) {
    StatusEffectParam::fields(f);
    f("targetString", targetString);
    f("probability", probability);
}

}  // namespace vesper
