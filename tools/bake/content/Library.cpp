/*
 * Loads the YAML documents of the given folders once and hands out filled-in copies of them. The
 * constructor stores each entry under a file's `parts` by its own name, and what is left of the
 * file under its stem. `open` then works on a copy, so one document can be opened many times with
 * different arguments.
 */
#include "bake/content/Library.h"

#include "bake/content/Substitution.h"

#include <fmt/core.h>

namespace vesper::bake {

Library::Library(Bake& bake, std::initializer_list<std::string_view> folders) : _bake(bake) {
    for (const std::string_view folder : folders) {
        for (const fs::path& file : bake.files(folder, ".yaml")) {
            Json json = bake.readYaml(file);
            const Json parts = json.take("parts");
            for (const auto& [name, part] : parts.members()) add(name, file, part);
            if (!json.members().empty()) add(file.stem().string(), file, std::move(json));
        }
    }
}

void Library::add(const std::string& name, const fs::path& file, Json json) {
    const std::uint32_t origin = json.origin;
    const auto [place, added] = _documents.emplace(name, Document{file, std::move(json)});
    // `emplace` keeps the document that came first, so a second one of the same name is only
    // reported. Its origin is read before the move above.
    if (!added) _bake.problem(origin, fmt::format("{} is also the name of {}", name, place->second.file.string()));
}

Json Library::open(const Json& name, const Json& arguments) const {
    const auto found = _documents.find(name.text());
    if (found == _documents.end()) {
        _bake.problem(name.origin, fmt::format("there is no base named \"{}\"", name.text()));
        return {};
    }
    Json json = found->second.json;
    Json parameters = applyTheme(_bake, json.take("params"));
    for (const auto& [key, argument] : arguments.members()) {
        if (Json* parameter = parameters.find(key)) {
            *parameter = argument;
        } else if (json.find("base")) {
            // Put into `with`, the argument reaches `open` again when the base is applied, one
            // level further down.
            json.member("with").member(key) = argument;
        } else {
            _bake.problem(argument.origin, fmt::format("{} has no parameter {}", name.text(), key));
        }
    }
    return substitute(_bake, std::move(json), parameters);
}

}  // namespace vesper::bake
