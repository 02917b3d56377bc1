#pragma once

#include "app/scenes/AbstractSceneParam.h"

namespace vesper {

/// Why the player comes home.
class HomeSceneParam final : public AbstractSceneParam {
public:
    explicit HomeSceneParam(bool isOpenBed) : _isOpenBed(isOpenBed) {}

    /// For want of motivation: the bed opens at once.
    bool isOpenBed() const { return _isOpenBed; }

private:
    bool _isOpenBed;
};

}  // namespace vesper
