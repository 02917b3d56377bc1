/*
 * Serves assets out of a zip archive through libzip. The constructor turns the archive's directory
 * into a table of entries and a map of names, and neither gains or loses elements afterwards. A
 * load looks up an entry, runs the loader registered for its kind and remembers the asset weakly.
 * The loader gets an `AssetSource`, which comes back here for the bytes, and whose context finds
 * named assets through `Storage`, so one load can start others before it returns.
 */
#include "engine/storage/Bundle.h"

#include "engine/scene/Engine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/storage/Storage.h"

#include <fmt/core.h>
#include <zip.h>

namespace vesper {
namespace {

/// No baked asset comes near this; a larger size means a damaged directory.
constexpr zip_uint64_t maxAssetBytes = 128 << 20;

class StorageContext final : public ContentContext {
public:
    explicit StorageContext(std::string path) : _path(std::move(path)) {}

    // Searches all of storage, so an asset may refer to one in a different bundle from its own.
    AssetPtr<> findAsset(std::string_view kind, std::string_view name) override {
        return engine().get<Storage>().find(kind, name);
    }
    void refuse(const Json&, std::string_view reason) override {
        throw StorageError(fmt::format("{}: {}", _path, reason));
    }

private:
    std::string _path;
};

}  // namespace

const std::string& AssetSource::path() const {
    return _bundle->_entries[_entry].path;
}

std::string AssetSource::bytes() const {
    return _bundle->read(_entry);
}

Json AssetSource::json() const {
    std::optional<Json> json = Json::parse(bytes());
    if (!json) throw StorageError(path() + " is not JSON");
    return std::move(*json);
}

std::unique_ptr<ContentContext> AssetSource::context() const {
    return std::make_unique<StorageContext>(path());
}

// The archive is opened for reading only and closed by discarding, which writes nothing back.
// Entries are added in archive order with none skipped, so an index into `_entries` is also the
// zip index that `read` passes to libzip.
Bundle::Bundle(std::string file)
    : _file(std::move(file)), _archive(zip_open(_file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!_archive) throw StorageError(_file + " is missing or damaged");
    const zip_int64_t count = zip_get_num_entries(_archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* stored = zip_get_name(_archive.get(), index, ZIP_FL_ENC_RAW);
        const std::string_view name = stored ? stored : "";
        // A null name becomes an empty one, which has no slash and is refused below.
        // "text/ui/menu.txt" splits at its first slash into the kind "text" and the path
        // "ui/menu.txt".
        const std::size_t slash = name.find('/');
        if (slash == std::string_view::npos) throw StorageError(_file + " is not a bundle");
        const std::string_view path = name.substr(slash + 1);
        _entries.push_back({std::string(name.substr(0, slash)), std::string(path)});
        _byName.emplace(path, index);
    }
    // Short names come second, so that they never hide a full path.
    for (std::size_t index = 0; index < _entries.size(); ++index)
        _byName.emplace(shortName(_entries[index].path), index);
}

// Gives the live asset if anyone still holds it, and otherwise builds it anew. After a failure the
// entry remembers null, so the next call tries again.
AssetPtr<> Bundle::load(std::string_view kind, std::string_view name) {
    const std::size_t* index = find(kind, name);
    if (!index) return nullptr;
    Entry& entry = _entries[*index];
    AssetPtr<> asset = entry.loaded.lock();
    if (asset) return asset;
    // The flag is still set if this asset's own loader has led back here. Throwing before the
    // `try` passes the error to the load that made the reference, and leaves the flag for the
    // outer load to clear.
    if (entry.loading) throw StorageError(entry.path + " refers to itself");

    entry.loading = true;
    try {
        const TypeRegistry::Loader* loader = engine().types().findLoader(entry.kind);
        if (!loader) throw StorageError(fmt::format("{} is of the unknown kind \"{}\"", entry.path, entry.kind));
        asset = (*loader)(AssetSource(shared_from_this(), *index));
        if (asset) asset->setName(std::string(shortName(entry.path)));
    } catch (const std::exception& error) {
        // The error stops here, so a loader that asked for this asset gets null rather than an
        // exception.
        engine().fail(fmt::format("The game's files are damaged: {}", error.what()));
    }
    entry.loading = false;
    entry.loaded = asset;
    return asset;
}

// An empty kind matches every kind, and an empty prefix every path.
std::vector<std::string> Bundle::paths(std::string_view kind, std::string_view prefix) const {
    std::vector<std::string> found;
    for (const Entry& entry : _entries) {
        if ((kind.empty() || entry.kind == kind) && entry.path.starts_with(prefix)) found.push_back(entry.path);
    }
    return found;
}

// "ui/menu.en.json" becomes "menu.en". Without a slash, `rfind` gives `npos`, and adding 1 wraps
// it to 0, so nothing is removed; without a dot the whole piece is kept.
std::string_view Bundle::shortName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

// Equal names keep their order of insertion, so a full path wins over a short name, and otherwise
// the earlier entry wins. The pointer leads into the map and stays valid as long as the bundle.
const std::size_t* Bundle::find(std::string_view kind, std::string_view name) const {
    for (auto [match, last] = _byName.equal_range(name); match != last; ++match) {
        if (kind.empty() || _entries[match->second].kind == kind) return &match->second;
    }
    return nullptr;
}

std::string Bundle::read(std::size_t entry) const {
    const auto damaged = [&] {
        return StorageError(fmt::format("{} in {} cannot be read", _entries[entry].path, _file));
    };
    zip_stat_t stat;
    // The size is checked before it is used to allocate the buffer.
    if (zip_stat_index(_archive.get(), entry, 0, &stat) != 0 || stat.size > maxAssetBytes) throw damaged();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), entry, 0),
                                                                  zip_fclose);
    std::string bytes(stat.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) {
        throw damaged();
    }
    // The checksum is compared when a read meets the end.
    char beyond = 0;
    // Only 0 is good here: a negative result is a read or checksum error, and 1 means more data
    // than the directory stated.
    if (zip_fread(file.get(), &beyond, 1) != 0) throw damaged();
    return bytes;
}

void BundleManifest::Entry::fields(Fields& f) {
    f("name", name);
    f("dependencies", dependencies);
}

std::vector<std::string> BundleManifest::bundlesWithVariant() const {
    std::vector<std::string> names;
    for (const Entry& bundle : bundles) {
        if (bundle.name.find('.') != std::string::npos) names.push_back(bundle.name);
    }
    return names;
}

// An unknown bundle gives the same empty list as one without dependencies.
std::vector<std::string> BundleManifest::dependenciesOf(std::string_view bundle) const {
    for (const Entry& entry : bundles) {
        if (entry.name == bundle) return entry.dependencies;
    }
    return {};
}

void BundleManifest::fields(Fields& f) {
    f("bundles", bundles);
}

}  // namespace vesper
