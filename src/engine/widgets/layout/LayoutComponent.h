#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Layout.h"

#include <type_traits>

namespace vesper {

/// Base of the components that take part in layout: it asks for a rebuild whenever its surroundings change.
class LayoutComponent : public Component {
protected:
    void setDirty() { markLayoutDirty(object()); }

    template <class T>
    void setProperty(T& field, std::type_identity_t<T> value) {
        if (std::exchange(field, value) != value) setDirty();
    }

    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }
    void onRectChanged() override { setDirty(); }
    void onChildrenChanged() override { setDirty(); }
};

}  // namespace vesper
