#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

enum class AppDirectory { Files, ExternalFiles, Cache, ExternalCache };

/// A file operation that the system refused. The message names the operation, the path and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole-file operations on full paths. A missing source is an answer (false, or no value); every other failure
/// throws `FileError`. Writes, copies and moves are atomic and have reached the disk when they return, and they create
/// the target's folder. File contents are bytes held in a string.
class Files {
public:
    virtual ~Files() = default;

    /// An absolute path without a trailing slash, or no value when the device has no such storage.
    virtual std::optional<std::string> directory(AppDirectory which) const = 0;

    /// Throw when it cannot be told (no permission), so that an unreachable save is never taken for a missing one.
    virtual bool isFile(const std::string& path) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;

    /// The full paths of what lies directly in `folder`, in name order. A link to a folder counts as a file.
    virtual std::vector<std::string> listFiles(const std::string& folder) const = 0;
    virtual std::vector<std::string> listDirectories(const std::string& folder) const = 0;

    virtual std::optional<std::string> read(const std::string& path) = 0;
    virtual void write(const std::string& path, std::string_view bytes) = 0;
    virtual void append(const std::string& path, std::string_view bytes) = 0;

    /// Copies a file, replacing the target.
    virtual bool copy(const std::string& source, const std::string& target) = 0;
    /// Renames a file or a folder. A target file is replaced; a target folder must be absent or empty.
    virtual bool move(const std::string& source, const std::string& target) = 0;
    virtual bool remove(const std::string& path) = 0;

    /// Creates the missing parents too.
    virtual void createDirectory(const std::string& path) = 0;
    /// Removes a folder with its contents, entry by entry (so not atomically), following no link.
    virtual bool removeDirectory(const std::string& path) = 0;

    /// Deletes the files of one of the two caches that are at least `elapsedDays` old (0: all) and counts them.
    /// It follows no link, and deletes nothing for a directory that is not a cache.
    virtual int deleteCache(AppDirectory cache, int elapsedDays) = 0;
};

}  // namespace vesper
