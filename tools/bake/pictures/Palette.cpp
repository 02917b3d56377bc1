/*
 * Replaces variables in a text by scanning from left to right and looking each name up through the
 * chain of palettes, innermost first. A value that is found goes in as it stands and is not
 * scanned again, whereas a fallback is substituted in its turn.
 */
#include "bake/pictures/Palette.h"

#include <stdexcept>

namespace vesper::bake {
namespace {

constexpr std::string_view opening = "var(--";

// Expects the text just after an opening bracket, hence the depth of 1. Counting lets a fallback
// hold brackets: in "a, var(--b))" the first ')' only lowers the depth from 2 to 1.
size_t findClosingBracket(std::string_view text) {
    int depth = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    throw std::invalid_argument("'var(' is never closed");
}

}  // namespace

void Palette::set(std::string name, std::string value) {
    _values.insert_or_assign(std::move(name), std::move(value));
}

std::string Palette::substitute(std::string_view text) const {
    std::string result;
    for (size_t start = text.find(opening); start != std::string_view::npos; start = text.find(opening)) {
        result += text.substr(0, start);
        text.remove_prefix(start + opening.size());
        const size_t end = findClosingBracket(text);
        result += valueOf(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    result += text;
    return result;
}

std::string Palette::valueOf(std::string_view arguments) const {
    const size_t comma = arguments.find(',');
    const std::string_view name = arguments.substr(0, comma);
    for (const Palette* palette = this; palette; palette = palette->_outer) {
        if (const auto found = palette->_values.find(name); found != palette->_values.end()) return found->second;
    }
    if (comma == std::string_view::npos) throw std::invalid_argument("unknown variable '" + std::string(name) + "'");

    // Only the first comma separates, so a fallback may contain more of them.
    std::string_view fallback = arguments.substr(comma + 1);
    while (fallback.starts_with(' ')) fallback.remove_prefix(1);
    return substitute(fallback);
}

}  // namespace vesper::bake
