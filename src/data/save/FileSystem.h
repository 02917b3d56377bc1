#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesper {

/// What a path is relative to. A `Raw` path is used as it is.
enum class PathType { Default, Cache, Raw, Internal, External, InternalCache, ExternalCache };

enum class CacheType { Internal, External };

/// The game's files, by paths relative to one of the application's folders.
///
/// A missing source is an answer: false, or no value. So is a root that the device does not have, except to a write.
/// Every other failure throws `FileError`. Writes and copies are atomic, and create their folder. Texts are UTF-8.
namespace FileSystem {

constexpr char separator = '/';
constexpr const char* separatorString = "/";

/// The roots of `Default` and `Cache`.
std::string root();
std::string cacheRoot();

std::string combines(std::string_view parent, std::string_view child);
/// Skips empty parts.
std::string combines(const std::vector<std::string>& paths);
/// None when the device does not have that root.
std::optional<std::string> combinesByType(std::string_view path, PathType type);
std::string toFullPath(std::string_view path);
/// Turns backslashes into slashes.
std::string formatSeparator(std::string_view path);
/// Also removes one slash from the end.
std::string trimSeparator(std::string_view path);
/// The folder, with its slash, and the name.
std::pair<std::string, std::string> split(std::string_view path);
bool equals(std::string_view source, std::string_view target, PathType type);

bool existsFile(std::string_view path, PathType type);
bool existsDirectory(std::string_view path, PathType type);
void createDirectory(std::string_view path, PathType type);
/// Creates the folder that the file `path` would be in.
void prepareDirectory(std::string_view path, PathType type);

/// A folder, which need not exist.
struct Directory {
    std::optional<std::string> fullPath;
};
/// Gets a full path. It may be empty, and may delete what it is given.
using Action = std::function<void(const std::string&)>;

Directory getDirectory(std::string_view path, PathType type);
/// Visits a folder's files, then its folders, and then, when `recursive`, what is inside those.
void walk(const Directory& directory, const Action& fileAction, const Action& dirAction, bool recursive);
void walk(std::string_view path, PathType type, const Action& fileAction, const Action& dirAction, bool recursive);
std::vector<std::string> getFilePaths(std::string_view path, PathType type, bool recursive);

/// Without `overwriting`, a target that exists is a failure.
bool copyFile(std::string_view source, std::string_view target, PathType type, bool overwriting);
bool moveFile(std::string_view source, std::string_view target, PathType type, bool overwriting);
/// Merges into the target.
bool copyDirectory(std::string_view sourceRoot, std::string_view targetRoot, PathType type, bool overwriting);
/// Replaces the target.
bool moveDirectory(std::string_view sourceRoot, std::string_view targetRoot, PathType type, bool overwriting);
bool deleteFile(std::string_view path, PathType type);
bool deleteDirectory(std::string_view path, PathType type);
/// Its folders too.
void deleteFilesInDirectory(std::string_view path, PathType type);

std::optional<std::string> readBytes(std::string_view path, PathType type);
/// Without a byte-order mark, should the file have one.
std::optional<std::string> readText(std::string_view path, PathType type);
void writeBytes(std::string_view path, std::string_view data, PathType type);
void writeText(std::string_view path, std::string_view data, PathType type);
void appendText(std::string_view path, std::string_view data, PathType type);

/// Deletes the cached files that are at least that old, and counts them.
uint32_t deleteCache(int elapsedDays);
uint32_t deleteCache(CacheType type, int elapsedDays);

}  // namespace FileSystem

}  // namespace vesper
