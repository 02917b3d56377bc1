/*
 * Carries out file access with POSIX calls. A path that does not exist is an ordinary answer
 * (nullopt, false or an empty list), while other failures throw `FileError` with the system's
 * message. A whole-file write goes through `writeAndSync` under a temporary name and then through
 * `rename`, so a reader finds either the old bytes or the new ones. Renames, removals and new
 * folders end in `syncFolderOf`, because the change of a name is stored in the folder, not in the
 * file. Writes and moves create the target's folder first.
 */
#include "engine/platform/desktop/DesktopFiles.h"

#include "engine/platform/desktop/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace vesper {
namespace {

namespace fs = std::filesystem;

// The type matters: 25000 days are 2160000000 seconds, more than a 32-bit int holds, so the
// product must be computed as a `time_t`.
constexpr std::time_t secondsPerDay = 86400;

// The default argument reads `errno` at the moment of the call, before building the message can
// change it. Callers that make another system call first must save the error and pass it in.
[[noreturn]] void fail(const char* action, const std::string& path, int error = errno) {
    throw FileError(std::string("Cannot ") + action + " " + path + ": " + std::generic_category().message(error));
}

/// The system would stop reading at a NUL, and act on another file than the one named.
const char* checked(const std::string& path) {
    if (path.find('\0') != std::string::npos) fail("use", path.c_str(), EINVAL);
    return path.c_str();
}

enum class Links { Follow, Keep };

// Tells "nothing there" from "could not look". ENOTDIR counts as absent too, as for "a/b" when "a"
// is a plain file. With `Follow`, a link to a missing target is absent; with `Keep`, the link
// itself is found.
std::optional<struct stat> statusOf(const std::string& path, Links links) {
    struct stat status{};
    if (::fstatat(AT_FDCWD, checked(path), &status, links == Links::Keep ? AT_SYMLINK_NOFOLLOW : 0) == 0) return status;
    if (errno != ENOENT && errno != ENOTDIR) fail("examine", path);
    return std::nullopt;
}

// A link to a folder does not count, which keeps the recursive deletions from walking out of their
// own tree.
bool isRealDirectory(const std::string& path) {
    const auto status = statusOf(path, Links::Keep);
    return status && S_ISDIR(status->st_mode);
}

// Finds the parent without touching the disk: "a/b" and "a/b/" both give "a", a bare "a" gives
// ".", and "/" gives itself. The last two end the recursion in `createDirectory`.
std::string folderOf(const std::string& path) {
    const fs::path whole(path);
    const fs::path parent = (whole.has_filename() ? whole : whole.parent_path()).parent_path();
    return parent.empty() ? "." : parent.string();
}

// With `directories` false it returns everything that is not a real directory, including links to
// folders, so every entry is in exactly one of the two lists.
std::vector<std::string> entriesOf(const std::string& folder, bool directories) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (isRealDirectory(entry->path()) == directories) paths.push_back(entry->path());
    }
    // A failed open and a failed increment both end the loop, so without this check a partial list
    // would pass for a full one.
    if (error) fail("list", folder, error.value());
    // The system hands out entries in no particular order.
    std::ranges::sort(paths);
    return paths;
}

std::string xdgFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    // A relative value is ignored as if it were unset, and the folder under HOME is used instead.
    if (chosen && chosen[0] == '/') return std::string(chosen) + "/vesperlock";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') throw FileError("There is no home folder to save in; name one with --data-dir");
    return std::string(home) + "/" + underHome + "/vesperlock";
}

}  // namespace

AppFolders AppFolders::under(const std::string& dataFolder) {
    // Made absolute once, so that a later change of the working directory does not move the
    // folders.
    const fs::path root = fs::absolute(dataFolder);
    return {root / "files", root / "external", root / "cache"};
}

AppFolders AppFolders::ofUser() {
    AppFolders folders = under(xdgFolder("XDG_DATA_HOME", ".local/share"));
    // Replaces the cache folder that `under` placed inside the data folder.
    folders.cache = xdgFolder("XDG_CACHE_HOME", ".cache");
    return folders;
}

DesktopFiles::DesktopFiles(AppFolders folders) : _folders(std::move(folders)) {}

std::optional<std::string> DesktopFiles::directory(AppDirectory which) const {
    // Each cache has a sub-folder, so that neither holds the saves when the data and cache folders are the same.
    switch (which) {
        case AppDirectory::Files: return _folders.files;
        case AppDirectory::ExternalFiles: return _folders.external;
        case AppDirectory::Cache: return _folders.cache + "/internal";
        case AppDirectory::ExternalCache: return _folders.cache + "/shared";
    }
    return std::nullopt;
}

bool DesktopFiles::isFile(const std::string& path) const {
    const auto status = statusOf(path, Links::Follow);
    return status && S_ISREG(status->st_mode);
}

bool DesktopFiles::isDirectory(const std::string& path) const {
    const auto status = statusOf(path, Links::Follow);
    return status && S_ISDIR(status->st_mode);
}

std::vector<std::string> DesktopFiles::listFiles(const std::string& folder) const {
    return isDirectory(folder) ? entriesOf(folder, false) : std::vector<std::string>{};
}

std::vector<std::string> DesktopFiles::listDirectories(const std::string& folder) const {
    return isDirectory(folder) ? entriesOf(folder, true) : std::vector<std::string>{};
}

// An empty file gives an empty string, and only a missing one gives nullopt.
std::optional<std::string> DesktopFiles::read(const std::string& path) {
    const auto status = statusOf(path, Links::Follow);
    if (!status) return std::nullopt;
    // A pipe or a device would never end.
    if (!S_ISREG(status->st_mode)) fail("read", path, S_ISDIR(status->st_mode) ? EISDIR : EINVAL);

    beforeStep(FileStep::Read, path);
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) fail("open", path);
    std::string bytes;
    std::array<char, 16384> buffer{};
    // A count of zero is the end of the file. An interrupted call gives -1 with EINTR, which
    // appends nothing and tries again.
    while (const ssize_t count = ::read(file.get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void DesktopFiles::write(const std::string& path, std::string_view bytes) {
    const std::string folder = folderOf(checked(path));
    // The temporary file is in the target's own folder, because a rename cannot cross file
    // systems.
    createDirectory(folder);
    // One name per folder: it is never too long, and the next write reuses what a crash left behind.
    const std::string temporary = folder + "/.unfinished";
    try {
        // `O_TRUNC` clears leftovers, and `O_NOFOLLOW` makes the open fail if the temporary name
        // is a link, instead of writing to what it points at.
        writeAndSync(temporary, bytes, O_TRUNC | O_NOFOLLOW);
        // If only the folder sync in here fails, the new file is already in place: the unlink
        // below then finds nothing, and the caller still gets the error.
        rename(temporary, path);
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

// Extends the file where it is, without a temporary copy, so a failure partway leaves the bytes
// written so far.
void DesktopFiles::append(const std::string& path, std::string_view bytes) {
    createDirectory(folderOf(checked(path)));
    writeAndSync(path, bytes, O_APPEND);
}

// Holds the whole file in memory. A missing source returns false and leaves the target as it was.
bool DesktopFiles::copy(const std::string& source, const std::string& target) {
    const std::optional<std::string> bytes = read(source);
    if (bytes) write(target, *bytes);
    return bytes.has_value();
}

bool DesktopFiles::move(const std::string& source, const std::string& target) {
    // Looks at the link itself, so a link whose target is gone can still be moved.
    if (!statusOf(source, Links::Keep)) return false;
    createDirectory(folderOf(checked(target)));
    rename(source, target);
    // `rename` has synced the target's folder. Moving "a/x" to "b/x" also changes "a", while "a/x"
    // to "a/y" needs no second sync.
    if (folderOf(source) != folderOf(target)) syncFolderOf(source);
    return true;
}

// Deletes a link, not what it points at. A directory makes `unlink` fail and so throws;
// `removeDirectory` is for those.
bool DesktopFiles::remove(const std::string& path) {
    if (!statusOf(path, Links::Keep)) return false;
    beforeStep(FileStep::Remove, path);
    if (::unlink(path.c_str()) != 0) fail("delete", path);
    syncFolderOf(path);
    return true;
}

void DesktopFiles::createDirectory(const std::string& path) {
    if (path.empty() || isDirectory(path)) return;
    // Parents come first: for "a/b/c" with only "a" present, "a/b" is made and then "a/b/c".
    createDirectory(folderOf(path));
    beforeStep(FileStep::MakeDirectory, path);
    if (::mkdir(path.c_str(), 0777) != 0) {
        // Another process may have made the folder since the check above, which is fine.
        // `isDirectory` can overwrite `errno`, so the reason is saved first.
        const int error = errno;
        if (!isDirectory(path)) fail("create", path, error);
    }
    syncFolderOf(path);
}

bool DesktopFiles::removeDirectory(const std::string& path) {
    // With a trailing slash the system would look through a link.
    const std::string folder = path.substr(0, path.find_last_not_of('/') + 1);
    if (!isDirectory(folder)) return false;
    if (!isRealDirectory(folder)) return remove(folder);

    // `rmdir` takes only an empty folder, so the contents go first. Links to folders are among the
    // files here and are unlinked, not entered.
    for (const std::string& file : listFiles(folder)) remove(file);
    for (const std::string& inner : listDirectories(folder)) removeDirectory(inner);
    beforeStep(FileStep::Remove, folder);
    if (::rmdir(folder.c_str()) != 0) fail("delete", folder);
    syncFolderOf(folder);
    return true;
}

int DesktopFiles::deleteCache(AppDirectory cache, int elapsedDays) {
    // Refuses the directories that hold saves. A cache folder that is itself a link is left alone
    // as well.
    if (cache != AppDirectory::Cache && cache != AppDirectory::ExternalCache) return 0;
    const std::optional<std::string> folder = directory(cache);
    return folder && isRealDirectory(*folder) ? deleteOlderFiles(*folder, elapsedDays) : 0;
}

int DesktopFiles::deleteOlderFiles(const std::string& folder, int elapsedDays) {
    // A file goes if it was last changed at or before this time. With the clock at 1000000 and 3
    // days, the limit is 740800: a file from 740800 is deleted, one from 740801 stays.
    const std::time_t newest = std::time(nullptr) - elapsedDays * secondsPerDay;
    int count = 0;
    for (const std::string& file : listFiles(folder)) {
        const auto status = statusOf(file, Links::Keep);
        // Zero or fewer days deletes files of any age, even those dated in the future. Only files
        // that were really removed are counted, and emptied folders stay.
        if (status && (elapsedDays <= 0 || status->st_mtime <= newest) && remove(file)) ++count;
    }
    for (const std::string& inner : listDirectories(folder)) count += deleteOlderFiles(inner, elapsedDays);
    return count;
}

void DesktopFiles::writeAndSync(const std::string& path, std::string_view bytes, int openFlags) {
    beforeStep(FileStep::Create, path);
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | openFlags, 0666));
    if (!file) fail("create", path);

    beforeStep(FileStep::Write, path);
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) fail("write", path);
        // The system may take fewer bytes than offered: if it takes 6 of 10, the next round offers
        // the last 4.
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }

    beforeStep(FileStep::Sync, path);
    // `close` is checked even when nothing waits for the disk. If `fsync` fails, `close` is
    // skipped here and left to the destructor, so `errno` still holds the sync's error.
    if ((waitsForDisk() && ::fsync(file.get()) != 0) || !file.close()) fail("write", path);
}

void DesktopFiles::rename(const std::string& source, const std::string& target) {
    beforeStep(FileStep::Rename, target);
    if (std::rename(source.c_str(), target.c_str()) != 0) fail("replace", target);
    syncFolderOf(target);
}

void DesktopFiles::syncFolderOf(const std::string& path) {
    const std::string folder = folderOf(path);
    // The step is announced even when the disk is not waited for, so a subclass sees the same
    // sequence either way.
    beforeStep(FileStep::Sync, folder);
    if (!waitsForDisk()) return;
    const FileDescriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL comes from file systems that cannot sync a folder at all.
    if (!file || (::fsync(file.get()) != 0 && errno != EINVAL)) fail("sync", folder);
}

}  // namespace vesper
