#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

/// The address of an asset or a scene: "bundle:path", or a bare path for what is built into the application.
class UnitedPath {
public:
    static constexpr const char* separator = ":";

    UnitedPath(std::optional<std::string> group, std::string path);

    /// Pieces after the second are ignored.
    static UnitedPath from(std::string_view address);
    static std::vector<std::string> split(std::string_view address);

    /// Absent for a built-in resource. An empty group is a group like any other.
    const std::optional<std::string>& group() const { return _group; }
    const std::string& path() const { return _path; }

private:
    std::optional<std::string> _group;
    std::string _path;
};

}  // namespace vesper
