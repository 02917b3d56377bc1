/*
 * Loads SVG files on demand, keeps them parsed and resolves references between them. A file's ids
 * are indexed once on loading, so later lookups need no search of the tree. The original text is
 * kept beside the document to turn node offsets into line numbers for errors.
 */
#include "bake/pictures/SvgLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vesper::bake {
namespace {

[[noreturn]] void failAt(const SvgFile& file, std::ptrdiff_t offset, const std::string& message) {
    const auto end = file.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(file.text));
    const auto line = 1 + std::count(file.text.begin(), end, '\n');
    throw std::runtime_error(file.path.string() + ":" + std::to_string(line) + ": " + message);
}

void indexIds(SvgFile& file, pugi::xml_node parent) {
    for (const pugi::xml_node node : parent.children()) {
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !file.ids.emplace(id, node).second) {
            failAt(file, node.offset_debug(), "the id '" + id + "' is used twice");
        }
        indexIds(file, node);
    }
}

}  // namespace

void SvgElement::fail(const std::string& message) const {
    failAt(*file, node.offset_debug(), message);
}

SvgElement SvgLibrary::root(const std::filesystem::path& path) {
    // Normalising makes different spellings of a path share one cache entry.
    const SvgFile* file = open(path.lexically_normal());
    if (!file) throw std::runtime_error(path.string() + ":1: cannot be read");
    return {file, file->document.document_element()};
}

SvgElement SvgLibrary::find(const std::filesystem::path& from, std::string_view reference) {
    // "#a" means an id in the same file, "b.svg" the root of another file and "b.svg#a" an id in
    // it. File names are relative to the folder of the referring file. An empty reference, an
    // unreadable file or an unknown id gives an empty element, and the caller reports it.
    const size_t hash = reference.find('#');
    const std::string_view fileName = reference.substr(0, hash);
    const SvgFile* file = open(fileName.empty() ? from : (from.parent_path() / fileName).lexically_normal());
    if (!file || reference.empty()) return {};
    if (hash == std::string_view::npos) return {file, file->document.document_element()};

    const auto found = file->ids.find(std::string(reference.substr(hash + 1)));
    return found == file->ids.end() ? SvgElement{} : SvgElement{file, found->second};
}

const SvgFile* SvgLibrary::open(const std::filesystem::path& path) {
    if (const auto known = _files.find(path.native()); known != _files.end()) return &known->second;

    std::ifstream stream(path, std::ios::binary);
    if (!stream) return nullptr;
    std::ostringstream text;
    text << stream.rdbuf();

    // The file is stored before parsing so that the indexed nodes belong to the document in its
    // final place, and failAt already has its path and text.
    SvgFile& file = _files[path.native()];
    file.path = path;
    file.text = text.str();
    const pugi::xml_parse_result parsed = file.document.load_buffer(file.text.data(), file.text.size());
    if (!parsed) failAt(file, parsed.offset, parsed.description());
    indexIds(file, file.document);
    return &file;
}

}  // namespace vesper::bake
