#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vesper::bake {

/// Where a tune or a recipe was written.
struct SourceLine {
    std::filesystem::path file;
    int line = 1;

    /// Throws "file:line: message".
    [[noreturn]] void fail(std::string_view message) const;
};

std::string readWhole(const std::filesystem::path& file);

}  // namespace vesper::bake
