#pragma once

#include "engine/scene/Component.h"

namespace vesper {

class Graphic;
struct Mesh;

/// Changes the mesh of its object's graphic each time that is built. The enabled effects of an object run in
/// the order of its components. Overrides of the hooks call these first.
class MeshEffect : public Component {
public:
    virtual void modifyMesh(Mesh& mesh) = 0;

protected:
    /// Null when the object has none.
    Ref<Graphic> graphic() const;
    /// For when a setting of the effect has changed.
    void setVerticesDirty();

    void onEnable() override { setVerticesDirty(); }
    void onDisable() override { setVerticesDirty(); }
};

}  // namespace vesper
