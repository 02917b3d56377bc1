#pragma once

#include "engine/platform/Files.h"

namespace vesper {

/// Where the game keeps what it writes.
struct AppFolders {
    std::string files;
    std::string external;
    /// Holds both caches, side by side.
    std::string cache;

    /// "files", "external" and "cache" in one folder.
    static AppFolders under(const std::string& dataFolder);
    /// The user's XDG data and cache folders. Throws `FileError` when there is no home folder.
    static AppFolders ofUser();
};

/// The single system calls that operations are made of.
enum class FileStep { Read, Create, Write, Sync, Rename, Remove, MakeDirectory };

/// The real file system. A file is written under a temporary name, synced, and renamed into place.
class DesktopFiles : public Files {
public:
    explicit DesktopFiles(AppFolders folders);

    std::optional<std::string> directory(AppDirectory which) const override;
    bool isFile(const std::string& path) const override;
    bool isDirectory(const std::string& path) const override;
    std::vector<std::string> listFiles(const std::string& folder) const override;
    std::vector<std::string> listDirectories(const std::string& folder) const override;
    std::optional<std::string> read(const std::string& path) override;
    void write(const std::string& path, std::string_view bytes) override;
    void append(const std::string& path, std::string_view bytes) override;
    bool copy(const std::string& source, const std::string& target) override;
    bool move(const std::string& source, const std::string& target) override;
    bool remove(const std::string& path) override;
    void createDirectory(const std::string& path) override;
    bool removeDirectory(const std::string& path) override;
    int deleteCache(AppDirectory cache, int elapsedDays) override;

protected:
    /// Called before each step, which does not happen if this throws.
    virtual void beforeStep(FileStep, const std::string& /*path*/) {}
    /// Whether to wait for the disk, which only matters when the power fails.
    virtual bool waitsForDisk() const { return true; }

private:
    void writeAndSync(const std::string& path, std::string_view bytes, int openFlags);
    void rename(const std::string& source, const std::string& target);
    void syncFolderOf(const std::string& path);
    int deleteOlderFiles(const std::string& folder, int elapsedDays);

    AppFolders _folders;
};

}  // namespace vesper
