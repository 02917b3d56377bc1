#pragma once

#include <memory>

namespace vesper {

/// The base of the records that a scene switch hands to the next scene.
struct AbstractSceneParam {
    virtual ~AbstractSceneParam() = default;
};

using SceneParamPtr = std::shared_ptr<AbstractSceneParam>;

}  // namespace vesper
