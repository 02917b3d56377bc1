#pragma once

#include "app/tasks/TaskSystem.h"
#include "ui/base/AbstractUIComponent.h"

#include <vector>

namespace vesper {

class CanvasGroup;

/// A stack of pages that slide sideways, in scaled time, as they are pushed and popped. The pages are its children,
/// stretched across it, and take no input during a slide.
class SwitchingContent : public AbstractUIComponent {
public:
    /// False for no page, and for the current one.
    bool push(Ref<Object> content, bool skipAnimation = false);
    /// False when there is no page.
    bool pop(bool skipAnimation = false);
    /// Forgets the pages, and leaves them as they are.
    void clear() { _history.clear(); }
    /// Forgets the pages, and destroys every child.
    void init();

    Ref<Object> current() const { return _history.empty() ? nullptr : _history.back(); }
    uint32_t count() const { return static_cast<uint32_t>(_history.size()); }
    bool isInTransition() const { return _parallelTasks.hasTasks(); }
    float duration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onUpdate() override;

private:
    /// The new page comes from the right when `side` is 1, and from the left when it is -1.
    void exchange(const Ref<Object>& leaving, const Ref<Object>& entering, float side, bool skipAnimation);
    /// Places are in widths of the container; at 0 a page is in view.
    void slide(Ref<Object> page, float from, float to);

    float _duration = 0.5f;
    TaskSystem _parallelTasks;
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<Object>> _history;
};

}  // namespace vesper
