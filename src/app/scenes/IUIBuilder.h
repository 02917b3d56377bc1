#pragma once

#include "engine/scene/Component.h"

namespace vesper {

/// Something that makes parts of its UI from templates when it wakes.
class IUIBuilder {
public:
    virtual ~IUIBuilder() = default;

    virtual void buildUI() = 0;
    virtual void demolishUI() = 0;
};

/// One such part; see `UIBuildParam`.
class IUIBuildParam {
public:
    virtual ~IUIBuildParam() = default;

    virtual Ref<Component> buildComponent() = 0;
    virtual void demolish() = 0;
};

}  // namespace vesper
