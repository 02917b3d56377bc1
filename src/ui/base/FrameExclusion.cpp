#include "ui/base/FrameExclusion.h"

#include "app/App.h"

namespace vesper {

FrameExclusion& FrameExclusion::sharedExclusion() {
    return engine().get<FrameExclusion>();
}

bool FrameExclusion::getLock() {
    if (!_parent) return std::exchange(_count, App::frameCount()) != App::frameCount();

    // Equal counts after a refusal mean that this child took the root in this frame. A new child also passes in the
    // very first frame, as it starts where the root does.
    if (!_parent->getLock() && _count != _parent->_count) return false;
    _count = _parent->_count;
    return true;
}

FrameExclusion FrameExclusion::getChild() {
    FrameExclusion child;
    child._parent = &getRoot();
    return child;
}

}  // namespace vesper
