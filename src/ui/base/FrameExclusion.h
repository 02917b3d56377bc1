#pragma once

#include <cstdint>

namespace vesper {

/// Lets one UI action through a frame, however many handlers a tap reaches. A child lock that has won a frame may win
/// again in it, which is how a cell answers one tap twice. Frames are counted by `App`.
class FrameExclusion {
public:
    /// The application's root lock.
    static FrameExclusion& sharedExclusion();
    static bool getSharedLock() { return sharedExclusion().getLock(); }
    static uint64_t sharedCount() { return sharedExclusion().count(); }

    /// The frame in which this lock last won.
    uint64_t count() const { return _count; }

    bool getLock();
    /// Also true when this lock last won in the frame `count`.
    bool getLock(uint64_t count) { return getLock() || count == _count; }

    /// A new lock under this one's root, which must outlive it.
    FrameExclusion getChild();
    FrameExclusion& getRoot() { return _parent ? *_parent : *this; }

private:
    uint64_t _count = 0;
    FrameExclusion* _parent = nullptr;
};

}  // namespace vesper
