/*
 * Carries values between a `Json` tree and the fields a type declares. Reader and writer both keep
 * a path whose last entry is the current place; `Fields` enters a field or element, visits its
 * value and leaves again, so entering and leaving must stay paired. The reader only points into
 * its source, which must outlive it. Its context decides how it treats bad input: with one,
 * problems are reported, and without one `refuse` does nothing and reading goes on.
 */
#include "engine/core/JsonFields.h"

#include <fmt/core.h>

#include <charconv>

namespace vesper {
namespace {

// Requires the number to use up the whole text, so "12px" and an empty text give none. `base` is
// passed on for integers only.
template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// Reads "#rrggbb" or "#rrggbbaa".
bool parseColor(std::string_view text, float* channels) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
    std::optional<std::uint32_t> bits = parseWhole<std::uint32_t>(text.substr(1), 16);
    if (!bits) return false;
    // Six digits are moved up to make room for an opaque alpha: "#ff8000" becomes 0xff8000ff, and
    // the loop then yields 1, 128/255, 0 and 1.
    if (text.size() == 7) *bits = *bits << 8 | 0xff;
    for (int i = 0; i < 4; ++i) channels[i] = static_cast<float>(*bits >> (24 - 8 * i) & 0xff) / 255;
    return true;
}

}  // namespace

JsonReader::JsonReader(const Json& json, ContentContext* context)
    : Fields(Mode::Read), _path{{&json}}, _context(context) {}

bool JsonReader::atScalar() const {
    return !current().isNull() && !current().as<Json::List>() && !current().as<Json::Members>();
}

void JsonReader::refuse(std::string_view reason) {
    if (_context) _context->refuse(current(), reason);
}

void JsonReader::require(std::string_view catalogue, std::string_view name) {
    if (_context) _context->require(current(), catalogue, name);
}

// The visit is noted on the parent's place, so it must happen before the push makes the member the
// current one.
bool JsonReader::enterField(std::string_view key) {
    const Json* member = current().find(key);
    if (!member) return false;
    if (_context) _path.back().visited.push_back(member);
    _path.push_back({member});
    return true;
}

void JsonReader::enterElement(std::size_t index) {
    _path.push_back({&current().list()[index]});
}

void JsonReader::leave() {
    _path.pop_back();
}

bool JsonReader::beginRecord() {
    // In YAML a key with nothing after it is a record of defaults.
    if (current().as<Json::Members>() || (_context && current().isNull())) return true;
    refuse("expected a record of fields");
    return false;
}

// Compares addresses, not names. `find` gives the first of two equal keys, so the second counts as
// unvisited and is refused as well.
void JsonReader::endRecord() {
    if (!_context) return;
    const std::vector<const Json*>& visited = _path.back().visited;
    for (const auto& [key, member] : current().members()) {
        if (std::find(visited.begin(), visited.end(), &member) != visited.end()) continue;
        _context->refuse(member, fmt::format("unknown field \"{}\"", key));
    }
}

// Null counts as an empty list, so it clears a vector, while a value of another type leaves the
// field alone.
std::optional<std::size_t> JsonReader::beginList(std::size_t) {
    if (current().as<Json::List>() || current().isNull()) return current().list().size();
    refuse("expected a list");
    return std::nullopt;
}

bool JsonReader::present(bool) {
    return !current().isNull();
}

std::optional<double> JsonReader::numberOf(const Json& json) const {
    return _context && json.as<std::string>() ? parseWhole<double>(json.text()) : json.number();
}

void JsonReader::boolean(bool& field) {
    if (const bool* flag = current().as<bool>()) {
        field = *flag;
    } else if (_context && (current().text() == "true" || current().text() == "false")) {
        field = current().text() == "true";
    } else {
        refuse("expected true or false");
    }
}

// The field is set before the check, so a saturated value stays even when it is refused. For a
// range of -128 to 127, 300 is stored as 127 and refused because the two differ; 2.5 is refused
// because no whole number equals it.
void JsonReader::integer(std::int64_t& field, std::int64_t min, std::int64_t max) {
    const std::optional<double> number = numberOf(current());
    if (!number) return refuse("expected a number");
    // A stored integer is used directly, because its `double` may be rounded.
    const auto* exact = current().as<std::int64_t>();
    field = std::clamp(exact ? *exact : saturate<std::int64_t>(*number), min, max);
    if (static_cast<double>(field) != *number) refuse(fmt::format("expected a whole number from {} to {}", min, max));
}

void JsonReader::unsignedInteger(std::uint64_t& field) {
    if (const auto* large = current().as<std::uint64_t>()) {
        field = *large;
        return;
    }
    // `integer` clamps to 0 or more, so a remaining -1 means that no number was read and the field
    // keeps its value.
    std::int64_t small = -1;
    integer(small, 0, std::numeric_limits<std::int64_t>::max());
    if (small >= 0) field = static_cast<std::uint64_t>(small);
}

// Clamps before `Fields::value` narrows to `float`, so 1e39 becomes the largest `float`.
void JsonReader::real(double& field, bool singlePrecision) {
    const std::optional<double> number = numberOf(current());
    if (!number) return refuse("expected a number");
    const double limit = singlePrecision ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
    field = std::clamp(*number, -limit, limit);
}

void JsonReader::text(std::string& field) {
    if (!current().as<std::string>() && !current().isNull()) return refuse("expected a text");
    field = current().text();
}

// Numbers are accepted with or without a context, because `JsonWriter` stores enums that way.
void JsonReader::enumeration(int& field, const EnumTable& table) {
    if (const auto* number = current().as<std::int64_t>()) {
        field = saturate<int>(static_cast<double>(*number));
    } else if (const std::optional<int> named = _context ? table.valueOf(current().text()) : std::nullopt) {
        field = *named;
    } else {
        std::string names;
        for (const std::string_view name : table.names()) names.append(" ").append(name);
        refuse(fmt::format("\"{}\" is none of:{}", current().text(), names));
    }
}

void JsonReader::floats(float* first, std::size_t count, bool isColor) {
    // A failed `parseColor` writes no channels, so a colour can still be given as a list of
    // numbers.
    if (isColor && parseColor(current().text(), first)) return;
    // One number stands for both components of a vector.
    if (const std::optional<double> both = count == 2 ? numberOf(current()) : std::nullopt) {
        first[0] = first[1] = static_cast<float>(*both);
        return;
    }
    if (current().list().size() != count) {
        return refuse(isColor ? "expected a colour such as \"#rrggbb\"" : fmt::format("expected {} numbers", count));
    }
    // Going through `value` gives each component the checks of `real`, and a refusal then points
    // at that component.
    for (std::size_t i = 0; i < count; ++i) {
        enterElement(i);
        value(first[i]);
        leave();
    }
}

// Null or an empty name clears the field without complaint. Without a context no name can be
// looked up, so the field becomes null.
void JsonReader::asset(AssetPtr<>& field, std::string_view kind) {
    std::string name;
    text(name);
    field = _context && !name.empty() ? _context->findAsset(kind, name) : nullptr;
    if (!field && !name.empty()) refuse(fmt::format("there is no {} named \"{}\"", kind, name));
}

void JsonReader::reference(Tracked*&, ReferenceType) {
    refuse("only a template can refer to an object");
}

// The pointer leads into the parent's vector. It holds because the next sibling is added only
// after `leave`.
bool JsonWriter::enterField(std::string_view key) {
    _path.push_back(&current().member(key));
    return true;
}

// `beginList` has already created all elements, so the list does not grow while the path points
// into it.
void JsonWriter::enterElement(std::size_t index) {
    _path.push_back(&(*current().as<Json::List>())[index]);
}

bool JsonWriter::beginRecord() {
    current() = Json::Members();
    return true;
}

std::optional<std::size_t> JsonWriter::beginList(std::size_t size) {
    current() = Json::List(size);
    return size;
}

void JsonWriter::real(double& field, bool singlePrecision) {
    // Going through the float's shortest text writes 0.1f as 0.1.
    current() = singlePrecision ? parseWhole<double>(fmt::format("{}", static_cast<float>(field))).value_or(0) : field;
}

// Copying into a vector sends the components through the list route, where each is written by
// `real` in single precision.
void JsonWriter::floats(float* first, std::size_t count, bool) {
    std::vector<float> components(first, first + count);
    value(components);
}

// A null asset leaves the place as it is: null in a new member, which the reader takes as no
// asset.
void JsonWriter::asset(AssetPtr<>& field, std::string_view) {
    if (field) current() = field->name();
}

}  // namespace vesper
