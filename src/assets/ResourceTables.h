#pragma once

#include "assets/ResourceKeys.h"

#include <optional>
#include <span>
#include <string_view>

/// The keys whose files are not named after them. Only the registry reads these.
namespace vesper::R {

template <class Key>
struct FileRow {
    Key key;
    std::string_view file;
};

struct EffectRow {
    Effect key;
    std::string_view file;
    std::optional<SE> sound;
};

extern const std::span<const FileRow<Reference>> referenceFiles;
extern const std::span<const FileRow<CutIn>> cutInFiles;
extern const std::span<const EffectRow> effectRows;
extern const std::span<const FileRow<SE>> soundFiles;

}  // namespace vesper::R
