#pragma once

#include <unistd.h>

#include <utility>

namespace vesper {

/// Owns the result of `open`, which may be a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

    /// Some file systems report a failed write only here.
    bool close() { return _descriptor < 0 || ::close(std::exchange(_descriptor, -1)) == 0; }

private:
    int _descriptor;
};

}  // namespace vesper
