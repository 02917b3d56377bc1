/*
 * Fills "$name" references into JSON trees and merges one tree over another. `substitute` walks
 * records and lists and passes each text that holds a "$" to `substituteText`, which has
 * `takeValue` consume one name at a time. Only values are replaced; the keys of records stay as
 * they are.
 */
#include "bake/content/Substitution.h"

#include <fmt/core.h>

#include <cctype>

namespace vesper::bake {
namespace {

/// Takes "name" or "name@0.5" off the front of `text` and gives what it stands for.
Json takeValue(Bake& bake, std::string_view& text, const Json& parameters, std::uint32_t origin) {
    // Cuts the leading run of matching characters off `text` and returns it, so `text` afterwards
    // starts at the first character that did not match.
    const auto take = [&text](auto belongs) {
        const auto length = static_cast<std::size_t>(std::ranges::find_if_not(text, belongs) - text.begin());
        return std::exchange(text, text.substr(length)).substr(0, length);
    };
    const std::string_view name = take([](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const Json* value = parameters.find(name);
    if (!value) value = bake.theme["values"].find(name);
    if (!value) {
        bake.problem(origin, fmt::format("${} is neither a parameter nor in the theme", name));
        return {};
    }
    if (!text.starts_with('@')) return *value;

    text.remove_prefix(1);
    const std::string opacity(take([](unsigned char c) { return std::isdigit(c) || c == '.'; }));
    // Only the first seven characters are kept, so an alpha the colour already had is replaced:
    // "#ff8800" at 0.2 gives 51, and so "#ff880033".
    return fmt::format("{}{:02x}", value->text().substr(0, 7), roundTo<std::uint8_t>(std::atof(opacity.c_str()) * 255));
}

Json substituteText(Bake& bake, const Json& json, const Json& parameters) {
    std::string result;
    std::string_view rest = json.text();
    for (std::size_t dollar = rest.find('$'); dollar != std::string::npos; dollar = rest.find('$')) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        Json value = takeValue(bake, rest, parameters, json.origin);
        // Nothing stands before or after the name, so the value keeps its type instead of becoming
        // text.
        if (result.empty() && rest.empty()) {
            if (value.origin == 0) value.origin = json.origin;
            return value;
        }
        // The inserted text is not searched again, so a "$" inside a value stays as it is.
        result += value.text();
    }
    Json text = result.append(rest);
    text.origin = json.origin;
    return text;
}

}  // namespace

Json substitute(Bake& bake, Json json, const Json& parameters) {
    if (auto* members = json.as<Json::Members>()) {
        for (auto& [key, value] : *members) value = substitute(bake, std::move(value), parameters);
    } else if (auto* list = json.as<Json::List>()) {
        for (Json& element : *list) element = substitute(bake, std::move(element), parameters);
    } else if (json.text().find('$') != std::string::npos) {
        return substituteText(bake, json, parameters);
    }
    return json;
}

void overlay(Json& under, const Json& over) {
    // A null over a record leaves the record alone, while lists are replaced whole. {a: 1, b: 2}
    // under {b: 3} becomes {a: 1, b: 3}.
    if (!under.as<Json::Members>() || !(over.as<Json::Members>() || over.isNull())) {
        under = over;
        return;
    }
    for (const auto& [key, value] : over.members()) overlay(under.member(key), value);
}

}  // namespace vesper::bake
