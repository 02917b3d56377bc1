/*
 * Writes an SVG tree out again as text, replacing variables and following references on the way.
 * Elements, attributes and children are written recursively; each reference met in an attribute
 * goes to define(), which writes the target by the same route into a separate string and gives
 * back its new id. A target is drawn with the palette of the place that refers to it, so one part
 * can appear in several colourings. Palettes are told apart by address, so those made along the
 * way are kept until the picture is done.
 */
#include "bake/pictures/SvgInliner.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace vesper::bake {
namespace {

/// Deeper than any real picture: only a part that uses itself gets here.
constexpr int maxReferenceDepth = 48;

/// Elements that draw nothing where they stand.
constexpr std::string_view definitionTags[] = {"defs", "symbol",  "linearGradient", "radialGradient", "clipPath",
                                               "mask", "pattern", "filter",         "marker",         "palette"};

/// Attributes that make a picture a canvas, and mean nothing once it is part of another.
constexpr std::string_view canvasAttributes[] = {"width", "height", "viewBox", "preserveAspectRatio"};

template <size_t N>
bool isAmong(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(names, names + N, name) != names + N;
}

// Escapes enough for both text and attribute values, given that writeAttribute always uses double
// quotes.
void writeEscaped(std::string_view text, std::string& out) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

void writeAttribute(std::string_view name, std::string_view value, std::string& out) {
    out.append(" ").append(name).append("=\"");
    writeEscaped(value, out);
    out += '"';
}

// Turns an error without a position into one that names the element's file and line.
std::string substituted(SvgElement element, std::string_view text, const Palette& palette) {
    try {
        return palette.substitute(text);
    } catch (const std::invalid_argument& error) {
        element.fail(error.what());
    }
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::string SvgInliner::inlined(SvgLibrary& library, SvgElement root, const Palette& palette) {
    SvgInliner inliner(library);
    const Palette& own = inliner.paletteOf(root, palette);
    // The namespace is written by hand because writeAttributes drops every xmlns attribute. The
    // root is not treated as a group, so it keeps its canvas attributes.
    std::string out = R"(<svg xmlns="http://www.w3.org/2000/svg")";
    inliner.writeAttributes(root, own, false, out);
    out += '>';
    inliner.writeChildren(root, own, out);
    // The definitions come last because they are only complete once the attributes and children
    // have been written.
    return out + "<defs>" + inliner._definitions + "</defs></svg>";
}

std::string SvgInliner::attribute(SvgElement element, const char* name, const Palette& palette) {
    return substituted(element, element.node.attribute(name).value(), palette);
}

void SvgInliner::writeElement(SvgElement element, const Palette& outer, std::string_view id, std::string& out) {
    std::string_view tag = element.node.name();
    if (tag == "style") element.fail("style sheets cannot be shared between pictures; use attributes");
    // An id is passed only for a copy in the definitions. A whole picture used as a part thus
    // becomes a group.
    const bool asGroup = tag == "svg" && !id.empty();
    if (asGroup) tag = "g";

    const Palette& palette = paletteOf(element, outer);
    out.append("<").append(tag);
    if (!id.empty()) writeAttribute("id", id, out);
    writeAttributes(element, palette, asGroup, out);
    out += '>';
    writeChildren(element, palette, out);
    out.append("</").append(tag).append(">");
}

void SvgInliner::writeAttributes(SvgElement element, const Palette& palette, bool asGroup, std::string& out) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        // Looking up by name gives the first attribute of that name, so a different handle means a
        // repeat.
        if (attribute != element.node.attribute(attribute.name())) element.fail(std::string(name) + " is given twice");
        // Original ids could clash between files and between copies, so only the fresh id from
        // writeElement is kept. The data- attributes are instructions to the baker.
        if (name == "id" || name.starts_with("data-") || name.starts_with("xmlns")) continue;
        if (asGroup && isAmong(name, canvasAttributes)) continue;

        std::string value = substituted(element, attribute.value(), palette);
        if (name == "href" || name == "xlink:href") {
            writeAttribute("href", "#" + define(element, value, palette), out);
        } else {
            writeAttribute(name, withLocalUrls(element, std::move(value), palette), out);
        }
    }
}

void SvgInliner::writeChildren(SvgElement element, const Palette& palette, std::string& out) {
    for (const pugi::xml_node child : element.node.children()) {
        if (child.type() != pugi::node_element) {
            // Text is substituted and escaped again, since the parser has already decoded its
            // entities.
            writeEscaped(substituted(element, child.value(), palette), out);
        } else if (!isAmong(child.name(), definitionTags)) {
            // Definitions are skipped here and reach the output through define() when something
            // refers to them.
            writeElement({element.file, child}, palette, {}, out);
        }
    }
}

std::string SvgInliner::withLocalUrls(SvgElement element, std::string value, const Palette& palette) {
    constexpr std::string_view opening = "url(";
    for (size_t start = value.find(opening); start != std::string::npos; start = value.find(opening, start)) {
        start += opening.size();
        const size_t end = value.find(')', start);
        if (end == std::string::npos) element.fail("'url(' is never closed");
        // "url(#a)" becomes "url(#d1)" if that is the first definition. The search then goes on
        // from behind the bracket, so a value may hold several references.
        value.replace(start, end - start, "#" + define(element, value.substr(start, end - start), palette));
    }
    return value;
}

std::string SvgInliner::define(SvgElement from, std::string_view reference, const Palette& palette) {
    const SvgElement target = follow(from, reference);
    const auto key = std::pair(target.node, &palette);
    // An empty id marks a copy still being written. It is not returned, so a cycle keeps
    // descending until the depth limit stops it. The key alone could not detect every cycle: a
    // part that sets its own palette gets a new address each time round.
    if (const auto known = _ids.find(key); known != _ids.end() && !known->second.empty()) return known->second;
    if (++_depth > maxReferenceDepth) from.fail("'" + std::string(reference) + "' is drawn inside itself");

    // The id is reserved now but published only when the copy is whole, so a cycle is noticed.
    std::string& published = _ids[key];
    // The new entry is already counted, so ids start at d1 and grow with each key. The reference
    // into the map stays valid while nested calls insert more entries.
    const std::string id = "d" + std::to_string(_ids.size());
    std::string copy;
    // Nested calls append to the definitions during this one, so the copy is built apart and added
    // whole, after the parts it uses.
    writeElement(target, palette, id, copy);
    _definitions += copy;
    --_depth;
    return published = id;
}

SvgElement SvgInliner::follow(SvgElement from, std::string_view reference) {
    const SvgElement target = _library.find(from.file->path, reference);
    if (!target) from.fail("unknown reference '" + std::string(reference) + "'");
    return target;
}

const Palette& SvgInliner::paletteOf(SvgElement element, const Palette& outer) {
    // Handing back the same object, not an equal one, is what lets define() reuse a copy under an
    // unchanged palette.
    if (!element.node.attribute("data-palette") && !element.node.attribute("data-set")) return outer;

    Palette& palette = _palettes.emplace_back(&outer);
    // Substitution comes before splitting, so a value containing a space falls apart into several
    // settings. These values see only the outer palette.
    for (const std::string& setting : wordsOf(attribute(element, "data-set", outer))) {
        const size_t equals = setting.find('=');
        if (equals == std::string::npos) element.fail("data-set takes name=value, not '" + setting + "'");
        palette.set(setting.substr(0, equals), setting.substr(equals + 1));
    }
    // Read after data-set, so the references and the entries can use what was just set: with
    // tint=red, an entry accent="var(--tint)" gives accent the value red. For a name set twice the
    // later one wins, so palettes override data-set.
    for (const std::string& reference : wordsOf(attribute(element, "data-palette", palette))) {
        const SvgElement source = follow(element, reference);
        for (const pugi::xml_attribute entry : source.node.attributes()) {
            palette.set(entry.name(), substituted(source, entry.value(), palette));
        }
    }
    return palette;
}

}  // namespace vesper::bake
