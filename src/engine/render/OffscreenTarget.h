#pragma once

#include "engine/render/Pixels.h"

#include <memory>

namespace vesper {

class DrawList;

/// Draws lists into memory. It starts SDL's display-less video driver unless video is running already.
class OffscreenTarget {
public:
    /// Throws `std::runtime_error` when the machine cannot draw.
    OffscreenTarget();
    ~OffscreenTarget();

    Pixels draw(const DrawList& list);

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

}  // namespace vesper
