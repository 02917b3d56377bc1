/*
 * Works out the full address of each key when it is added, from the group's bundle and root, so
 * that a lookup only searches a map.
 */
#include "assets/ResourceGroup.h"

#include "assets/R.h"
#include "assets/UnitedPath.h"

namespace vesper::R {

Group::Group(std::string_view root) {
    const UnitedPath united = UnitedPath::from(root);
    _assetBundle = united.group().value_or("");
    _root = united.path();
}

// Under "commons:References/", "Icon.png" becomes
// "commons:Assets/AssetBundles/Commons/References/Icon.png" and "Icon" becomes "commons:Icon";
// under "Sounds/SE/", "decide.wav" becomes "Sounds/SE/decide".
void Group::Add(int key, std::string_view path, bool applyAssetBundleRootAuto) {
    const UnitedPath united = UnitedPath::from(path);
    const std::string bundle = united.group().value_or(_assetBundle);
    std::string file = united.path();
    const std::string root = rootIn(bundle, !applyAssetBundleRootAuto || hasExtension(file));
    if (bundle.empty() && getExtensionIndex(file) >= 2) file.resize(file.find('.'));

    // A taken key keeps its first address, since `emplace` does not overwrite.
    if (!_paths.emplace(key, root + file).second)
        throw std::invalid_argument("The key already has an address: " + file);
}

std::optional<std::string> Group::operator[](int key) const {
    const auto found = _paths.find(key);
    return found != _paths.end() ? std::optional(found->second) : std::nullopt;
}

std::string Group::getDefaultRoot(bool hasExtension) const {
    return rootIn(_assetBundle, hasExtension);
}

int Group::getExtensionIndex(std::string_view path) {
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // A dot in a folder or at the start of the name does not count: "v1.2/Icon" and ".png" both
    // give -1.
    return dot != std::string_view::npos && dot > nameStart ? static_cast<int>(dot) : -1;
}

std::string Group::rootIn(const std::string& bundle, bool fullPath) const {
    if (bundle.empty()) return _root;
    return fullPath ? applyAssetBundleRoot(bundle) + _root : bundle + UnitedPath::separator;
}

}  // namespace vesper::R
