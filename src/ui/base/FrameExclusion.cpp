#include "ui/base/FrameExclusion.h"

#include "app/App.h"

namespace vesper {

FrameExclusion& FrameExclusion::sharedExclusion() {
    return engine().get<FrameExclusion>();
}

bool FrameExclusion::getLock() {
    if (!_parent) return std::exchange(_count, App::frameCount()) != App::frameCount();

    // A new child has won nothing, though its count equals the root's until the first frame has ended.
    const bool wonThisFrame = _count != 0 && _count == App::frameCount();
    if (!_parent->getLock() && !wonThisFrame) return false;
    _count = _parent->_count;
    return true;
}

FrameExclusion FrameExclusion::getChild() {
    FrameExclusion child;
    child._parent = &getRoot();
    return child;
}

}  // namespace vesper
