/*
 * Opens a lock file in the app's files directory and takes an exclusive lock on it, which lasts as
 * long as the descriptor stays open.
 */
#include "engine/platform/desktop/FolderLock.h"

#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace vesper {
namespace {

std::string folderOf(const Files& files) {
    return files.directory(AppDirectory::Files).value_or(".");
}

int openLockFile(Files& files) {
    const std::string folder = folderOf(files);
    files.createDirectory(folder);
    const std::string path = folder + "/.lock";
    // An existing lock file could open even where no new file can be made, so the folder is asked
    // first. Either failure leaves its reason in `errno`.
    const bool isWritable = ::access(folder.c_str(), W_OK | X_OK) == 0;
    const int descriptor = isWritable ? ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666) : -1;
    if (descriptor < 0) throw FileError("Cannot write to " + folder + ": " + std::generic_category().message(errno));
    return descriptor;
}

}  // namespace

// `LOCK_NB` makes a held lock fail at once instead of waiting for the other copy to quit.
FolderLock::FolderLock(Files& files) : _file(openLockFile(files)) {
    // Other errors mean a file system without locks, which is no reason to refuse to play.
    if (::flock(_file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError("Another copy of the game is already running on " + folderOf(files));
    }
}

}  // namespace vesper
