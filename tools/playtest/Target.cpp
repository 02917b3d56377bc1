/*
 * Turns a word of a script into a target, tests objects against it, and writes it back as text.
 * `kind` decides how `text` is read, and whether `point` is used instead.
 */
#include "playtest/Target.h"

#include "engine/scene/Object.h"
#include "playtest/Screen.h"
#include "playtest/Script.h"

#include <fmt/format.h>

#include <charconv>

namespace vesper {
namespace {

std::optional<float> parseCoordinate(std::string_view digits) {
    float value = 0;
    const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The whole string has to be a number: "12px" stops early and is refused, and so are "inf" and
    // "nan", which `from_chars` accepts.
    if (error != std::errc() || stop != digits.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Whether the last of `names` is the object's, and each earlier one belongs to some ancestor further up.
bool hasNames(const Object& object, std::string_view names) {
    const std::size_t slash = names.rfind('/');
    if (slash == std::string_view::npos) return object.name() == names;
    if (object.name() != names.substr(slash + 1)) return false;
    // For "TosDialog/Yes", the object must be called Yes, and the search for TosDialog then climbs
    // through its parents, passing over others in between.
    for (const Object* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (hasNames(*ancestor, names.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

Target Target::named(std::string names) {
    return {Kind::Name, std::move(names)};
}

Target Target::showing(std::string text) {
    return {Kind::Text, std::move(text)};
}

Target Target::at(Vec2 point) {
    return {Kind::Point, {}, point};
}

Target Target::parse(const ScriptWord& word) {
    // Quotes are tested first, so that a shown text may begin with '@' or hold a comma.
    if (word.quoted) return showing(word.text);
    const std::string_view text = word.text;
    if (text.starts_with('@')) return {Kind::Picture, word.text.substr(1)};
    // The first comma splits the word, so "12,34,5" fails on "34,5".
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return named(word.text);
    const std::optional<float> x = parseCoordinate(text.substr(0, comma));
    const std::optional<float> y = parseCoordinate(text.substr(comma + 1));
    if (!x || !y) throw PlaytestFailure(fmt::format("'{}' is not a point; write X,Y", text));
    return at({*x, *y});
}

bool Target::matches(const Object& object) const {
    if (kind == Kind::Text) return screen::textOf(object) == text;
    if (kind == Kind::Picture) return screen::pictureOf(object) == text;
    // A point matches no object.
    return kind == Kind::Name && hasNames(object, text);
}

std::string Target::describe() const {
    if (kind == Kind::Point) return fmt::format("{},{}", point.x, point.y);
    if (kind == Kind::Picture) return '@' + text;
    return kind == Kind::Text ? fmt::format("{:?}", text) : text;
}

}  // namespace vesper
