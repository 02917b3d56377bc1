#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vesper {

/// A JSON value. Members keep their order and integers stay exact.
class Json {
public:
    using List = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    /// Deeper text is refused, so that nothing that walks a value can run out of stack.
    static constexpr int maxDepth = 96;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(std::uint64_t value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(List value);
    Json(Members value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// None unless the whole text is one JSON value.
    static std::optional<Json> parse(std::string_view text);
    /// Compact text. Bytes that are not UTF-8 become U+FFFD, and numbers that are not finite become 0.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }

    /// The value as `bool`, `std::int64_t`, `std::uint64_t` (only above the signed range), `double`,
    /// `std::string`, `List` or `Members`; null when it is something else.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&_value);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(&_value);
    }
    /// Any kind of number.
    std::optional<double> number() const;
    /// Empty unless this is a text, a list or a record respectively.
    const std::string& text() const;
    const List& list() const;
    const Members& members() const;

    /// Null when there is no such member.
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    /// The null value when there is no such member.
    const Json& operator[](std::string_view key) const;
    /// The member, added when missing. A value that is no record becomes an empty one first.
    Json& member(std::string_view key);
    /// Removes a member and gives its value, or the null value.
    Json take(std::string_view key);

    bool operator==(const Json& other) const { return _value == other._value; }

    /// Where an authored value was written, in a form of its reader's choice. 0 when unknown.
    std::uint32_t origin = 0;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, List, Members> _value;
};

}  // namespace vesper
