/*
 * Parses text into `Json` trees, prints them back and looks up their parts. Parsing turns the
 * library's events into values through a stack of unfinished containers; printing walks the
 * finished tree recursively. The read accessors treat a value of another type as an empty one, so
 * lookups can be chained without checks. Records are plain vectors searched from the front, which
 * keeps their order and makes the first of several equal keys the one that is found.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vesper {
namespace {

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Set when the outermost value is complete, and null until then.
    Json result;

    bool null() override { return put({}); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(std::int64_t value) override { return put(value); }
    bool number_unsigned(std::uint64_t value) override { return put(value); }
    bool number_float(double value, const std::string&) override { return put(value); }
    bool string(std::string& value) override { return put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::Members()); }
    bool start_array(std::size_t) override { return open(Json::List()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    // Adds the member with a null value, which the next `put` fills in. A repeated key adds a
    // second member and leaves the first alone.
    bool key(std::string& key) override {
        _open.back().as<Json::Members>()->emplace_back(std::move(key), Json());
        return true;
    }
    // Returning false makes `sax_parse` return false too, so malformed text gives none from
    // `Json::parse` without an exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // Delivers a finished value to where it belongs: the result, the end of the open list, or the
    // member that `key` added last.
    bool put(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (auto* list = _open.back().as<Json::List>()) {
            list->push_back(std::move(value));
        } else {
            _open.back().as<Json::Members>()->back().second = std::move(value);
        }
        return true;
    }
    // An open container waits on the stack and joins its parent only when it closes. The 97th
    // nested container makes this false, which stops the parser.
    bool open(Json container) {
        _open.push_back(std::move(container));
        return _open.size() <= Json::maxDepth;
    }
    // The pop must come before `put`, which takes the back of the stack as the parent. In `[[1]]`
    // the inner list goes into the outer one, and the outer one into `result`.
    bool close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return put(std::move(container));
    }

    std::vector<Json> _open;
};

// Printable ASCII without quotes or backslashes needs no escapes and is copied directly; other
// text goes through the library.
void writeText(const std::string& text, std::string& out) {
    const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), plain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void write(const Json& json, std::string& out) {
    if (const auto* members = json.as<Json::Members>()) {
        out += '{';
        for (const Json::Member& member : *members) {
            // The first element is recognised by its address, so the comma goes between elements
            // and none follows the last.
            if (&member != members->data()) out += ',';
            writeText(member.first, out);
            out += ':';
            write(member.second, out);
        }
        out += '}';
    } else if (const auto* list = json.as<Json::List>()) {
        out += '[';
        for (const Json& element : *list) {
            if (&element != list->data()) out += ',';
            write(element, out);
        }
        out += ']';
    } else if (const auto* text = json.as<std::string>()) {
        writeText(*text, out);
    } else if (const auto* flag = json.as<bool>()) {
        out += *flag ? "true" : "false";
    } else if (const auto* integer = json.as<std::int64_t>()) {
        out += std::to_string(*integer);
    } else if (const auto* large = json.as<std::uint64_t>()) {
        out += std::to_string(*large);
    } else if (const auto* real = json.as<double>()) {
        // JSON has no notation for infinity or NaN.
        out += fmt::format("{}", std::isfinite(*real) ? *real : 0.0);
    } else {
        out += "null";
    }
}

// The empty value is static, one for each type, so the accessors can return a reference that stays
// valid.
template <class T>
const T& orEmpty(const T* value) {
    static const T empty{};
    return value ? *value : empty;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(std::uint64_t value) : _value(value) {
    // The parser reports 5 as unsigned. Storing what fits as signed gives a whole number one form,
    // so `as<std::int64_t>()` finds it and `==` matches it with `Json(5)`.
    if (value <= std::numeric_limits<std::int64_t>::max()) _value = static_cast<std::int64_t>(value);
}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(List value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Json::dump() const {
    std::string out;
    write(*this, out);
    return out;
}

// Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992. Use `as` where
// exactness matters.
std::optional<double> Json::number() const {
    if (const auto* integer = as<std::int64_t>()) return static_cast<double>(*integer);
    if (const auto* large = as<std::uint64_t>()) return static_cast<double>(*large);
    if (const auto* real = as<double>()) return *real;
    return std::nullopt;
}

const std::string& Json::text() const {
    return orEmpty(as<std::string>());
}

const Json::List& Json::list() const {
    return orEmpty(as<List>());
}

const Json::Members& Json::members() const {
    return orEmpty(as<Members>());
}

const Json* Json::find(std::string_view key) const {
    for (const auto& [name, value] : members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).find(key));
}

const Json& Json::operator[](std::string_view key) const {
    return orEmpty(find(key));
}

// The reference is into the record's vector, so adding another member to the same record may
// invalidate it.
Json& Json::member(std::string_view key) {
    if (Json* existing = find(key)) return *existing;
    if (!as<Members>()) _value = Members();
    return as<Members>()->emplace_back(key, Json()).second;
}

// The value is moved out before the erasure shifts the members. All members with this key go, but
// the value given is that of the first.
Json Json::take(std::string_view key) {
    Json* found = find(key);
    if (!found) return {};
    Json taken = std::move(*found);
    std::erase_if(*as<Members>(), [key](const Member& member) { return member.first == key; });
    return taken;
}

}  // namespace vesper
