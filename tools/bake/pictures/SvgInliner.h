#pragma once

#include "bake/pictures/Palette.h"
#include "bake/pictures/SvgLibrary.h"

#include <deque>
#include <utility>

namespace vesper::bake {

/// Writes one picture as self-contained SVG text. Whatever the picture refers to, in any file,
/// is copied into its `<defs>` under a fresh id, once for each palette it is drawn with.
/// Definitions that nothing refers to are left out.
class SvgInliner {
public:
    static std::string inlined(SvgLibrary& library, SvgElement root, const Palette& palette);

    /// The attribute's value with its variables replaced; empty when it is absent.
    static std::string attribute(SvgElement element, const char* name, const Palette& palette);

private:
    explicit SvgInliner(SvgLibrary& library) : _library(library) {}

    void writeElement(SvgElement element, const Palette& outer, std::string_view id, std::string& out);
    void writeAttributes(SvgElement element, const Palette& palette, bool asGroup, std::string& out);
    void writeChildren(SvgElement element, const Palette& palette, std::string& out);
    std::string withLocalUrls(SvgElement element, std::string value, const Palette& palette);

    /// Copies the target of `reference` into the definitions and returns its new id.
    std::string define(SvgElement from, std::string_view reference, const Palette& palette);
    SvgElement follow(SvgElement from, std::string_view reference);
    const Palette& paletteOf(SvgElement element, const Palette& outer);

    SvgLibrary& _library;
    std::deque<Palette> _palettes;
    std::map<std::pair<pugi::xml_node, const Palette*>, std::string> _ids;
    std::string _definitions;
    int _depth = 0;
};

}  // namespace vesper::bake
