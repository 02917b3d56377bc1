#pragma once

#include "engine/platform/desktop/FileDescriptor.h"

namespace vesper {

class Files;

/// Keeps a second copy of the game off the folders in use. The system lets go of the lock when the process dies.
class FolderLock {
public:
    /// Throws `FileError` when the app's files directory cannot be written to, or another copy holds it.
    explicit FolderLock(Files& files);

private:
    FileDescriptor _file;
};

}  // namespace vesper
