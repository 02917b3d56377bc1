/*
 * Prints the player's state as JSON, or checks one value in it against the script. Both commands
 * go through currentState(), which first waits for the player to be loaded. expect() then walks
 * the pointer with resolve() and stepInto() and compares what it finds in matches(); a walk that
 * finds nothing passes only if the script expects "absent".
 */
#include "app/util/StringExtension.h"
#include "playtest/Commands.h"
#include "playtest/State.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdio>

namespace vesper {
namespace {

Json currentState(Driver& driver) {
    driver.waitUntil(isPlayerLoaded, [] { return "the player has not been loaded"; });
    return playerState();
}

/// A member by name, an element by index, or the value of a saved dictionary by its key.
const Json* stepInto(const Json& json, const std::string& name) {
    if (const Json* member = json.find(name)) return member;
    for (const Json& entry : json["_entries"].list()) {
        // The dump lets a key that is a number match: 12 is written as 12. Keys go before indices,
        // so "12" in such a dictionary means the key and not the position.
        if (entry["key"].text() == name || entry["key"].dump() == name) return entry.find("value");
    }
    size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name has to be a number: "3x" stops before its end, and "-1" does not parse as
    // unsigned, so neither is an index.
    const bool isIndex = error == std::errc() && end == name.data() + name.size();
    return isIndex && index < json.list().size() ? &json.list()[index] : nullptr;
}

const Json* resolve(const Json& root, const std::string& pointer) {
    if (!pointer.starts_with('/')) throw PlaytestFailure("a pointer begins with a slash");
    const Json* json = &root;
    for (const std::string& name : StringExtension::Split(pointer.substr(1), {"/"})) {
        if (json) json = stepInto(*json, name);
    }
    return json;
}

/// A text may be given without its quotes, and a number as "LOW..HIGH".
bool matches(const Json& actual, const std::string& expected) {
    if (actual.as<std::string>()) return actual.text() == expected;
    if (const std::size_t dots = expected.find(".."); dots != std::string::npos) {
        const double number = std::atof(actual.dump().c_str());
        // Both ends count: "3..7" splits into 3 and 7, so 3 and 7 match and 8 does not.
        return number >= std::stod(expected.substr(0, dots)) && number <= std::stod(expected.substr(dots + 2));
    }
    const std::optional<Json> parsed = Json::parse(expected);
    return parsed && parsed->dump() == actual.dump();
}

void state(Driver& driver, const ScriptLine& /*line*/) {
    fmt::print("{}\n", currentState(driver).dump());
    std::fflush(stdout);
}

void expect(Driver& driver, const ScriptLine& line) {
    // resolve() returns a pointer into this tree, so it has to live until the comparison and the
    // message are done.
    const Json root = currentState(driver);
    const std::string& pointer = line.word(0).text;
    const std::string expected = line.textFrom(1);
    const Json* actual = resolve(root, pointer);
    if (actual ? matches(*actual, expected) : expected == "absent") return;
    throw PlaytestFailure(fmt::format("{} is {}, not {}", pointer, actual ? actual->dump() : "absent", expected));
}

}  // namespace

Commands stateCommands() {
    return {
        {"state", state},
        {"expect POINTER VALUE...", expect},
    };
}

}  // namespace vesper
