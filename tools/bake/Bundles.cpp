#include "bake/Steps.h"
#include "engine/storage/Bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <sstream>

namespace vesper::bake {
namespace {

using Entries = std::map<std::string, std::string>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

std::string fingerprintOf(const Entries& entries) {
    std::string digests;
    for (const auto& [name, bytes] : entries) digests += name + digest(bytes);
    return digest(digests);
}

/// The fingerprint is the archive's comment, which lets an unchanged bundle stay as it is.
bool isCurrent(const fs::path& file, std::string_view fingerprint) {
    const Archive archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    const char* comment = archive ? zip_get_archive_comment(archive.get(), nullptr, 0) : nullptr;
    return comment && fingerprint == comment;
}

void writeBundle(const fs::path& file, const Entries& entries) {
    const std::string fingerprint = fingerprintOf(entries);
    if (isCurrent(file, fingerprint)) return;

    const auto failure = [&] { return std::runtime_error(file.string() + ": cannot be written"); };
    Archive archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw failure();
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // Pictures and sound are compressed already, and the rest is small.
        if (index < 0 || zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) != 0) throw failure();
    }
    zip_set_archive_comment(archive.get(), fingerprint.data(), static_cast<zip_uint16_t>(fingerprint.size()));
    if (zip_close(archive.get()) != 0) throw failure();
    std::ignore = archive.release();
}

void addManifest(Bake& bake) {
    const Json rules = bake.readYaml(bake.contentDir() / "bundles.yaml");
    BundleManifest manifest;
    for (const auto& [name, entries] : bake.output()) {
        if (name == Bake::builtIn) continue;
        BundleManifest::Entry& bundle = manifest.bundles.emplace_back(BundleManifest::Entry{name});
        for (const Json& dependency : rules["dependencies"][name].list()) {
            if (bake.output().contains(dependency.text())) bundle.dependencies.push_back(dependency.text());
        }
    }
    const Json stored = Json::Members{{"type", "BundleManifest"}, {"fields", toJson(manifest)}};
    bake.add(BundleManifest::bundleName, BundleManifest::kind, BundleManifest::assetName, stored.dump());
}

fs::path bundleFile(const std::string& name) {
    return name == Bake::builtIn ? fs::path(name) : fs::path("AssetBundles") / name;
}

/// Deletes the bundles and news that an earlier run wrote and this one did not. It goes by a list that each run
/// leaves, because the folder may hold files of others.
void removeLeftovers(const Bake& bake) {
    std::set<std::string> written;
    for (const auto& [name, entries] : bake.output()) written.insert(bundleFile(name).string());
    for (const fs::path& file : bake.files("news", ".json")) written.insert(bake.relative(file));

    const fs::path& out = bake.options().outDir;
    const fs::path list = out / ".written";
    std::istringstream earlier(fs::exists(list) ? readFile(list) : "");
    for (std::string name; std::getline(earlier, name);) {
        if (!written.contains(name)) fs::remove(out / name);
    }
    writeFile(list, fmt::format("{}\n", fmt::join(written, "\n")));
}

}  // namespace

void copyPackedFiles(Bake& bake) {
    for (const fs::path& file : bake.files("news", ".json")) {
        writeFile(bake.options().outDir / bake.relative(file), readFile(file));
    }
    for (const fs::path& file : bake.files("resources", ".txt")) {
        bake.add(Bake::builtIn, TextAsset::kind, file.stem().string(), readFile(file));
    }
}

void writeBundles(Bake& bake) {
    addManifest(bake);
    const fs::path& out = bake.options().outDir;
    fs::create_directories(out / "AssetBundles");
    bake.parallelFor(bake.output().size(), [&](std::size_t index) {
        const auto& [name, entries] = *std::next(bake.output().begin(), static_cast<std::ptrdiff_t>(index));
        writeBundle(out / bundleFile(name), entries);
    });
    removeLeftovers(bake);
}

}  // namespace vesper::bake
