/*
 * Splits an address at the separator into a bundle and a path.
 */
#include "assets/UnitedPath.h"

#include "app/util/StringExtension.h"

namespace vesper {

UnitedPath::UnitedPath(std::optional<std::string> group, std::string path)
    : _group(std::move(group)), _path(std::move(path)) {}

UnitedPath UnitedPath::from(std::string_view address) {
    const std::vector<std::string> pieces = split(address);
    // Without a separator the whole address is the path, as with "Sounds/SE/decide".
    if (pieces.size() < 2) return {std::nullopt, pieces[0]};
    return {pieces[0], pieces[1]};
}

std::vector<std::string> UnitedPath::split(std::string_view address) {
    return StringExtension::Split(address, {separator});
}

}  // namespace vesper
