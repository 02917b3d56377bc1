#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vesper::bake {

/// The values that `var(--name)` stands for at one place in a picture: mostly colours, but also
/// the names of parts. What a palette does not set, it takes from the one around it.
class Palette {
public:
    explicit Palette(const Palette* outer = nullptr) : _outer(outer) {}

    void set(std::string name, std::string value);

    /// `text` with each `var(--name)` or `var(--name, fallback)` replaced.
    /// Throws `std::invalid_argument` for a name that has neither a value nor a fallback.
    std::string substitute(std::string_view text) const;

private:
    std::string valueOf(std::string_view arguments) const;

    const Palette* _outer;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace vesper::bake
