#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace vesper {

/// The next frames of the mixer's output, pulled in buffers as a device would.
std::vector<float> listen(std::size_t frames);

/// A clip's samples, decoded without the mixer.
std::vector<float> samplesOf(const AudioClip& clip);

float peakOf(const std::vector<float>& samples);

}  // namespace vesper
