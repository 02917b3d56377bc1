/*
 * Resolves a path and its `PathType` to a full path, then hands the work to the platform's
 * `Files`. Questions and reads go through `combinesByType`, where a missing root gives no value;
 * writes go through `fullPathOf`, which throws instead. Copies, moves and deletions first ask
 * whether the source exists, so a missing root answers false before `fullPathOf` can throw.
 * Copying a folder, emptying it and listing its files build on `walk`, whose actions receive full
 * paths.
 */
#include "data/save/FileSystem.h"

#include "app/util/DebugUtil.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <filesystem>

namespace vesper::FileSystem {
namespace {

Files& files() {
    return platform().files();
}

AppDirectory directoryOf(PathType type) {
    switch (type) {
        case PathType::Default:
        case PathType::Internal: return AppDirectory::Files;
        case PathType::External: return AppDirectory::ExternalFiles;
        case PathType::Cache:
        case PathType::InternalCache: return AppDirectory::Cache;
        case PathType::ExternalCache: return AppDirectory::ExternalCache;
        case PathType::Raw: break;
    }
    // `combinesByType` answers `Raw` itself, so only a value outside the enum gets here.
    DebugUtil::warning("Unexpected Type: " + std::to_string(static_cast<int>(type)));
    return AppDirectory::Files;
}

/// For the operations that cannot do without the root.
std::string fullPathOf(std::string_view path, PathType type) {
    const std::optional<std::string> fullPath = combinesByType(path, type);
    if (!fullPath) throw FileError("Cannot write " + std::string(path) + ": the device has no such storage");
    return *fullPath;
}

std::string folderPathOf(std::string_view path, PathType type) {
    std::string folder = fullPathOf(path, type);
    // Removes all slashes at the end, so that adding one separator makes an exact prefix: `/s/a//`
    // becomes `/s/a`.
    folder.erase(folder.find_last_not_of("/\\") + 1);
    return folder;
}

void requireVacant(std::string_view target, PathType type) {
    if (existsFile(target, type) || existsDirectory(target, type))
        throw FileError("Cannot replace " + fullPathOf(target, type) + ": it already exists");
}

}  // namespace

std::string root() {
    return files().directory(directoryOf(PathType::Default)).value_or("");
}

std::string cacheRoot() {
    return files().directory(directoryOf(PathType::Cache)).value_or("");
}

// Only `parent` is reformatted, and `child` is added as it is: `a\b` and `c` give `a/b/c`. An
// empty parent gives a leading slash.
std::string combines(std::string_view parent, std::string_view child) {
    std::string path = formatSeparator(parent);
    if (!path.ends_with(separator)) path += separator;
    return path.append(child);
}

std::string combines(const std::vector<std::string>& paths) {
    std::string path;
    for (const std::string& part : paths) {
        // The first part is taken alone, since joining it to an empty path would put a slash in
        // front: `a`, an empty part and `b` give `a/b`.
        if (!part.empty()) path = formatSeparator(path.empty() ? part : combines(path, part));
    }
    return path;
}

std::optional<std::string> combinesByType(std::string_view path, PathType type) {
    if (type == PathType::Raw) return std::string(path);
    const std::optional<std::string> folder = files().directory(directoryOf(type));
    if (!folder) return std::nullopt;
    return combines(*folder, path);
}

// An absolute path replaces the current folder. `..` is resolved by text alone, without the disk:
// in `/game`, `s/../a` gives `/game/a`.
std::string toFullPath(std::string_view path) {
    return formatSeparator((std::filesystem::current_path() / path).lexically_normal().string());
}

std::string formatSeparator(std::string_view path) {
    std::string formatted(path);
    std::ranges::replace(formatted, '\\', separator);
    return formatted;
}

std::string trimSeparator(std::string_view path) {
    std::string trimmed = formatSeparator(path);
    if (trimmed.ends_with(separator)) trimmed.pop_back();
    return trimmed;
}

// `s/run` gives `s/` and `run`, a bare `run` gives an empty folder, and `s/` an empty name.
std::pair<std::string, std::string> split(std::string_view path) {
    const std::string formatted = formatSeparator(path);
    const size_t last = formatted.rfind(separator);
    if (last == std::string::npos) return {"", formatted};
    return {formatted.substr(0, last + 1), formatted.substr(last + 1)};
}

// Compares text, without asking the disk: `a` and `a/` are equal. Only `Raw` paths have `..`
// resolved. When the root is missing, the relative paths themselves are compared.
bool equals(std::string_view source, std::string_view target, PathType type) {
    const auto comparable = [type](std::string_view path) {
        return trimSeparator(type == PathType::Raw ? toFullPath(path)
                                                   : combinesByType(path, type).value_or(std::string(path)));
    };
    return comparable(source) == comparable(target);
}

bool existsFile(std::string_view path, PathType type) {
    const std::optional<std::string> fullPath = combinesByType(path, type);
    return fullPath && files().isFile(*fullPath);
}

bool existsDirectory(std::string_view path, PathType type) {
    const std::optional<std::string> fullPath = combinesByType(path, type);
    return fullPath && files().isDirectory(*fullPath);
}

void createDirectory(std::string_view path, PathType type) {
    // `prepareDirectory` passes an empty path for a bare file name, which needs no folder beyond
    // the root.
    if (!path.empty()) files().createDirectory(fullPathOf(path, type));
}

void prepareDirectory(std::string_view path, PathType type) {
    createDirectory(split(path).first, type);
}

Directory getDirectory(std::string_view path, PathType type) {
    return {combinesByType(path, type)};
}

void walk(const Directory& directory, const Action& fileAction, const Action& dirAction, bool recursive) {
    if (!directory.fullPath) return;
    const std::string& folder = *directory.fullPath;
    if (fileAction) std::ranges::for_each(files().listFiles(folder), fileAction);
    if (dirAction) std::ranges::for_each(files().listDirectories(folder), dirAction);
    if (!recursive) return;
    // Listed again, because `dirAction` may have removed or added folders since.
    for (const std::string& inner : files().listDirectories(folder))
        walk(Directory{inner}, fileAction, dirAction, true);
}

void walk(std::string_view path, PathType type, const Action& fileAction, const Action& dirAction, bool recursive) {
    walk(getDirectory(path, type), fileAction, dirAction, recursive);
}

// Gives full paths whatever the type, so they are to be used as `Raw`. Empty when the root is
// missing.
std::vector<std::string> getFilePaths(std::string_view path, PathType type, bool recursive) {
    std::vector<std::string> paths;
    const auto note = [&](const std::string& file) { paths.push_back(file); };
    walk(path, type, note, nullptr, recursive);
    return paths;
}

bool copyFile(std::string_view source, std::string_view target, PathType type, bool overwriting) {
    // Asked first, so that a missing source is false even when the target exists.
    if (!existsFile(source, type)) return false;
    if (!overwriting) requireVacant(target, type);
    return files().copy(fullPathOf(source, type), fullPathOf(target, type));
}

bool moveFile(std::string_view source, std::string_view target, PathType type, bool overwriting) {
    if (!existsFile(source, type)) return false;
    if (!overwriting) requireVacant(target, type);
    return files().move(fullPathOf(source, type), fullPathOf(target, type));
}

// Without `overwriting`, the first file that already exists in the target stops the copy with a
// `FileError`, and those copied before it stay.
bool copyDirectory(std::string_view sourceRoot, std::string_view targetRoot, PathType type, bool overwriting) {
    if (!existsDirectory(sourceRoot, type)) return false;
    const std::string source = folderPathOf(sourceRoot, type);
    const std::string target = folderPathOf(targetRoot, type);
    // The separator makes this a match of whole names: from `/s/a`, `/s/a/b` is refused and
    // `/s/ab` is not. The walk could otherwise meet its own copies.
    if (target.starts_with(source + separator)) throw FileError("Cannot copy " + source + " into itself");

    files().createDirectory(target);
    // Swaps the front of the path and keeps the rest: with `/s/a` copied to `/s/b`, `/s/a/x/1`
    // becomes `/s/b/x/1`.
    const auto copyOf = [&](const std::string& path) { return target + path.substr(source.size()); };
    const auto onFile = [&](const std::string& file) { copyFile(file, copyOf(file), PathType::Raw, overwriting); };
    // `walk` reports folders as well as files, so empty ones are copied too.
    const auto onFolder = [&](const std::string& folder) { files().createDirectory(copyOf(folder)); };
    walk(Directory{source}, onFile, onFolder, true);
    return true;
}

// The target may be neither the source nor a folder above it: `/s/a/b` to `/s/a` is refused,
// `/s/ab` to `/s/a` is not.
bool moveDirectory(std::string_view sourceRoot, std::string_view targetRoot, PathType type, bool overwriting) {
    if (!existsDirectory(sourceRoot, type)) return false;
    const std::string source = folderPathOf(sourceRoot, type);
    const std::string target = folderPathOf(targetRoot, type);
    // Clearing the target would take the source with it.
    if ((source + separator).starts_with(target + separator)) throw FileError("Cannot move " + source + " over itself");

    if (overwriting) files().removeDirectory(target);
    // Checked in both cases: after clearing, anything still at the target stops the move. The path
    // is already full, hence `Raw`.
    requireVacant(target, PathType::Raw);
    return files().move(source, target);
}

// The existence check also covers a missing root, for which `fullPathOf` would throw.
bool deleteFile(std::string_view path, PathType type) {
    return existsFile(path, type) && files().remove(fullPathOf(path, type));
}

bool deleteDirectory(std::string_view path, PathType type) {
    return existsDirectory(path, type) && files().removeDirectory(fullPathOf(path, type));
}

// Empties the folder but keeps it. The walk need not go deeper, as a removed folder takes its
// contents along.
void deleteFilesInDirectory(std::string_view path, PathType type) {
    const auto onFile = [](const std::string& file) { files().remove(file); };
    const auto onFolder = [](const std::string& folder) { files().removeDirectory(folder); };
    walk(path, type, onFile, onFolder, false);
}

std::optional<std::string> readBytes(std::string_view path, PathType type) {
    const std::optional<std::string> fullPath = combinesByType(path, type);
    return fullPath ? files().read(*fullPath) : std::nullopt;
}

std::optional<std::string> readText(std::string_view path, PathType type) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> text = readBytes(path, type);
    // Left in, the mark would be the first character of the text. A file with nothing but the mark
    // gives an empty text, not a missing value.
    if (text && text->starts_with(byteOrderMark)) text->erase(0, byteOrderMark.size());
    return text;
}

void writeBytes(std::string_view path, std::string_view data, PathType type) {
    files().write(fullPathOf(path, type), data);
}

// Adds no byte-order mark, so a text read with one by `readText` and written back loses it.
void writeText(std::string_view path, std::string_view data, PathType type) {
    writeBytes(path, data, type);
}

void appendText(std::string_view path, std::string_view data, PathType type) {
    files().append(fullPathOf(path, type), data);
}

uint32_t deleteCache(int elapsedDays) {
    const uint32_t external = deleteCache(CacheType::External, elapsedDays);
    return external + deleteCache(CacheType::Internal, elapsedDays);
}

uint32_t deleteCache(CacheType type, int elapsedDays) {
    // A value outside the enum deletes nothing and counts 0, instead of being taken for the
    // external cache below.
    if (type != CacheType::Internal && type != CacheType::External) return 0;
    const AppDirectory cache = type == CacheType::Internal ? AppDirectory::Cache : AppDirectory::ExternalCache;
    return static_cast<uint32_t>(files().deleteCache(cache, elapsedDays));
}

}  // namespace vesper::FileSystem
