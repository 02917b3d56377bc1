#pragma once

#include "ui/base/AbstractUIComponent.h"

#include <optional>

namespace vesper {

class StaffData;
class StaffViewPage;
class SwitchingContent;

/// The credits. Each group is shown for its own time, which runs unscaled and only between slides. Groups of people
/// under one title share a page.
class StaffView final : public AbstractUIComponent {
public:
    /// The seconds that a slide takes.
    float interval() const;
    void setInterval(float interval);

    /// Begins in the next frame.
    void start();
    void next();
    /// Also before the first group.
    bool isDone() const { return !_currentNode; }
    bool isInTransition() const;

    const StaffData* currentData() const;
    bool requireNewPage(const StaffData& next) const;

    void fields(Fields& f) override;

private:
    /// A place in the list of the groups.
    using Node = std::optional<std::size_t>;

    void onWake() override;
    void onUpdate() override;
    Node getNextNode() const;
    void turnPage(const StaffData& data);

    Ref<SwitchingContent> _content;
    /// What each page is a copy of.
    Ref<StaffViewPage> _page;

    Node _currentNode;
    Ref<StaffViewPage> _currentPage, _lastPage;
    float _elapsedTime = 0;
};

}  // namespace vesper
