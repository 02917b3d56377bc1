#pragma once

#include "engine/core/Json.h"
#include "engine/core/JsonFields.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace vesper {
class TypeRegistry;
}

namespace vesper::bake {

namespace fs = std::filesystem;

struct Options {
    /// The content, and after it any folders that add to it.
    std::vector<fs::path> contentDirs;
    fs::path outDir;
    fs::path cacheDir;
};

/// A text of one language, and where it was written.
struct LocaleText {
    std::string language, category, key, text;
    std::uint32_t origin = 0;
};

/// One run of the baker: what its steps read, what they have made so far, and what was wrong.
///
/// As a `ContentContext` it notes what is refused and goes on, so that one run reports every mistake.
class Bake final : public ContentContext {
public:
    /// The bundle that holds the built-in resources.
    static constexpr std::string_view builtIn = "resources";

    Bake(Options options, const TypeRegistry& types);

    const Options& options() const { return _options; }
    const fs::path& contentDir() const { return _options.contentDirs.front(); }
    const TypeRegistry& types() const { return _types; }

    /// The files with that extension below `folder` of each content folder, in name order.
    std::vector<fs::path> files(std::string_view folder, std::string_view extension) const;
    /// A source's path below its content folder.
    std::string relative(const fs::path& file) const;
    /// Reads YAML into JSON whose scalars are all texts and whose values know their origin.
    Json readYaml(const fs::path& file);

    std::uint32_t originOf(const fs::path& file, int line);
    /// "file:line".
    std::string describe(std::uint32_t origin) const;
    void problem(std::uint32_t origin, std::string_view message);
    /// A message that already begins with its file and line.
    void problem(std::string message);
    const std::vector<std::string>& problems() const { return _problems; }

    /// Stores an asset. Safe to call from several threads.
    void add(std::string_view bundle, std::string_view kind, std::string_view path, std::string bytes);
    /// Stores an asset where content/bundles.yaml puts those that come from `source`, such as "pictures/ui".
    void place(std::string_view source, std::string_view kind, std::string_view name, std::string bytes);
    /// Bundle, then "<kind>/<path>", then the bytes.
    const std::map<std::string, std::map<std::string, std::string>>& output() const { return _output; }

    /// What `make` gave when `key` was last seen, on this machine; otherwise makes it now. The key holds all
    /// that decides the result. Safe to call from several threads.
    std::string cached(std::string_view key, const std::function<std::string()>& make) const;
    /// Calls `work` with each index on all cores. What it throws becomes a problem.
    void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

    /// Runs `check` once the bundles are written, on an engine that has them as its storage.
    void afterWriting(std::function<void()> check) { _checks.push_back(std::move(check)); }
    /// Makes `name` known in a catalogue that `require` can ask for.
    void provide(std::string_view catalogue, std::string_view name);
    /// Runs the checks, and then reports whatever was required and never provided.
    void runChecks();

    AssetPtr<> findAsset(std::string_view kind, std::string_view name) override;
    void refuse(const Json& where, std::string_view reason) override { problem(where.origin, reason); }
    void require(const Json& where, std::string_view catalogue, std::string_view name) override;

    // Filled by the early steps, for later steps and checks.

    /// Colours and other named values, and text styles.
    Json theme;
    std::vector<LocaleText> texts;
    /// The content record of each table, as authored, by the table's name.
    std::map<std::string, Json> tables;
    /// Each template and scene with its bases and styles applied, as `ObjectBuilder` reads it.
    std::map<std::string, Json> templates;
    std::map<std::string, Json> animators;

private:
    struct Requirement {
        std::uint32_t origin;
        std::string catalogue, name;
    };

    bool isProvided(const Requirement& requirement) const;

    Options _options;
    const TypeRegistry& _types;
    Json _places;
    mutable std::recursive_mutex _mutex;
    std::vector<std::string> _sources;
    std::vector<std::string> _problems;
    std::map<std::string, std::map<std::string, std::string>> _output;
    std::vector<std::function<void()>> _checks;
    std::set<std::pair<std::string, std::string>> _provided;
    std::vector<Requirement> _required;
};

/// Throws when the file cannot be read.
std::string readFile(const fs::path& file);
/// Writes under another name first, so that nobody sees half a file.
void writeFile(const fs::path& file, std::string_view bytes);
/// A hash of the bytes, in hexadecimal.
std::string digest(std::string_view bytes);

}  // namespace vesper::bake
