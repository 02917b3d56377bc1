#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vesper::bake {

/// A parsed SVG file with its elements indexed by id.
struct SvgFile {
    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
    std::unordered_map<std::string, pugi::xml_node> ids;
};

/// An element together with the file that its own references are relative to.
struct SvgElement {
    const SvgFile* file = nullptr;
    pugi::xml_node node;

    explicit operator bool() const { return !node.empty(); }

    /// Throws `message`, prefixed with this element's file and line.
    [[noreturn]] void fail(const std::string& message) const;
};

/// Reads each SVG file once, and follows references between files. Elements stay valid for as
/// long as the library lives.
class SvgLibrary {
public:
    SvgElement root(const std::filesystem::path& path);

    /// What `reference` ("#id", "file.svg#id" or "file.svg") means when written in the file
    /// `from`; empty when there is no such thing.
    SvgElement find(const std::filesystem::path& from, std::string_view reference);

private:
    const SvgFile* open(const std::filesystem::path& path);

    std::map<std::string, SvgFile> _files;
};

}  // namespace vesper::bake
