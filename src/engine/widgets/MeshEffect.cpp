/*
 * Tells the graphic beside an effect to rebuild its mesh when the effect changes or is switched.
 */
#include "engine/widgets/MeshEffect.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Graphic.h"

namespace vesper {

Ref<Graphic> MeshEffect::graphic() const {
    return object().get<Graphic>();
}

void MeshEffect::setVerticesDirty() {
    if (const Ref<Graphic> target = graphic()) target->setVerticesDirty();
}

}  // namespace vesper
