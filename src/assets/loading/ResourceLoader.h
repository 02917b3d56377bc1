#pragma once

#include "assets/UnitedPath.h"
#include "engine/core/Asset.h"
#include "engine/scene/Component.h"

#include <functional>

namespace vesper {

/// The resource manager's worker, which runs one asynchronous load at a time.
class ResourceLoader final : public Component {
public:
    using Callback = std::function<void(AssetPtr<>)>;

    /// False when busy. The callback comes in a later frame, when the loader is free again.
    bool request(UnitedPath address, std::string_view kind, Callback callback);
    bool isDone() const { return _isDone || !_load.running(); }

private:
    Routine waitForLoad(UnitedPath address, std::string_view kind, Callback callback);

    RoutineHandle _load;
    bool _isDone = true;
};

}  // namespace vesper
