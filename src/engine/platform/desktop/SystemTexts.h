#pragma once

#include "engine/platform/LanguageType.h"

namespace vesper {

/// What the desktop says where a phone's own system would speak. Like a phone, it uses the device's language.
struct SystemTexts {
    const char* cannotOpen;
    const char* videoPlaceholder;
    const char* skipVideo;

    static const SystemTexts& in(LanguageType language);
};

}  // namespace vesper
