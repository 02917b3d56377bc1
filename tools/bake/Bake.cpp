#include "bake/Bake.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/storage/Storage.h"

#include <fmt/core.h>
#include <openssl/sha.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace vesper::bake {
namespace {

constexpr int lineBits = 18;

Json fromYaml(const YAML::Node& node, std::uint32_t fileOrigin, Bake& bake) {
    const auto originOf = [fileOrigin](const YAML::Node& at) { return fileOrigin + std::max(at.Mark().line, 0) + 1; };
    Json json;
    if (node.IsScalar()) {
        json = node.Scalar();
    } else if (node.IsSequence()) {
        json = Json::List();
        for (const YAML::Node& element : node) json.as<Json::List>()->push_back(fromYaml(element, fileOrigin, bake));
    } else if (node.IsMap()) {
        json = Json::Members();
        for (const auto& pair : node) {
            const std::string& key = pair.first.Scalar();
            if (json.find(key)) bake.problem(originOf(pair.first), fmt::format("\"{}\" is given twice", key));
            Json& member = json.member(key) = fromYaml(pair.second, fileOrigin, bake);
            member.origin = originOf(pair.first);
        }
    }
    json.origin = originOf(node);
    return json;
}

}  // namespace

Bake::Bake(Options options, const TypeRegistry& types) : _options(std::move(options)), _types(types) {
    fs::create_directories(_options.cacheDir);
    _places = readYaml(contentDir() / "bundles.yaml");
    theme = readYaml(contentDir() / "theme.yaml");
}

std::vector<fs::path> Bake::files(std::string_view folder, std::string_view extension) const {
    std::vector<fs::path> found;
    for (const fs::path& root : _options.contentDirs) {
        if (!fs::is_directory(root / folder)) continue;
        const auto first = static_cast<std::ptrdiff_t>(found.size());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
        }
        std::sort(found.begin() + first, found.end());
    }
    return found;
}

std::string Bake::relative(const fs::path& file) const {
    for (const fs::path& root : _options.contentDirs) {
        const std::string inside = file.lexically_relative(root).string();
        if (!inside.empty() && !inside.starts_with("..")) return inside;
    }
    return file.string();
}

Json Bake::readYaml(const fs::path& file) {
    try {
        return fromYaml(YAML::Load(readFile(file)), originOf(file, 0), *this);
    } catch (const YAML::Exception& error) {
        problem(originOf(file, error.mark.line + 1), error.msg);
        return {};
    }
}

std::uint32_t Bake::originOf(const fs::path& file, int line) {
    const std::lock_guard lock(_mutex);
    if (_sources.empty() || _sources.back() != file.native()) _sources.push_back(file.string());
    return static_cast<std::uint32_t>(_sources.size()) << lineBits | static_cast<std::uint32_t>(line);
}

std::string Bake::describe(std::uint32_t origin) const {
    const std::lock_guard lock(_mutex);
    const std::size_t source = origin >> lineBits;
    if (source == 0) return contentDir().string();
    return fmt::format("{}:{}", _sources[source - 1], origin & ((1 << lineBits) - 1));
}

void Bake::problem(std::uint32_t origin, std::string_view message) {
    problem(fmt::format("{}: {}", describe(origin), message));
}

void Bake::problem(std::string message) {
    const std::lock_guard lock(_mutex);
    // A mistake in a shared base is met once for every template that uses it.
    if (std::find(_problems.begin(), _problems.end(), message) == _problems.end())
        _problems.push_back(std::move(message));
}

void Bake::add(std::string_view bundle, std::string_view kind, std::string_view path, std::string bytes) {
    const std::lock_guard lock(_mutex);
    if (!_output[std::string(bundle)].emplace(fmt::format("{}/{}", kind, path), std::move(bytes)).second) {
        problem(0, fmt::format("there are two of the {} {}", kind, path));
    }
}

void Bake::place(std::string_view source, std::string_view kind, std::string_view name, std::string bytes) {
    for (const auto& [prefix, rule] : _places["places"].members()) {
        if (!source.starts_with(prefix)) continue;
        const std::string path = fmt::format(fmt::runtime(rule["path"].text()), name);
        return add(rule["bundle"].text(), kind, path, std::move(bytes));
    }
    problem(_places.origin, fmt::format("no place is given for {}", source));
}

std::string Bake::cached(std::string_view key, const std::function<std::string()>& make) const {
    const fs::path file = _options.cacheDir / digest(key);
    if (fs::exists(file)) return readFile(file);
    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

void Bake::parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                problem(error.what());
            }
        }
    };
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < std::min<std::size_t>(count, std::thread::hardware_concurrency()); ++i) {
        threads.emplace_back(drain);
    }
    drain();
}

void Bake::provide(std::string_view catalogue, std::string_view name) {
    const std::lock_guard lock(_mutex);
    _provided.emplace(catalogue, name);
}

void Bake::require(const Json& where, std::string_view catalogue, std::string_view name) {
    _required.push_back({where.origin, std::string(catalogue), std::string(name)});
}

void Bake::runChecks() {
    for (const auto& check : _checks) check();
    for (const Requirement& requirement : _required) {
        if (isProvided(requirement)) continue;
        problem(requirement.origin,
                fmt::format("there is no {} named \"{}\"", requirement.catalogue, requirement.name));
    }
}

bool Bake::isProvided(const Requirement& requirement) const {
    const auto& [origin, catalogue, name] = requirement;
    if (catalogue == "handler") return _types.hasHandler(name);
    return _provided.contains({catalogue, name}) || engine().get<Storage>().contains(catalogue, name);
}

AssetPtr<> Bake::findAsset(std::string_view kind, std::string_view name) {
    return engine().get<Storage>().find(kind, name);
}

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    fs::create_directories(file.parent_path());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(temporary, file);
}

std::string digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    std::string text;
    for (std::size_t i = 0; i < 16; ++i) text += fmt::format("{:02x}", hash[i]);
    return text;
}

}  // namespace vesper::bake
