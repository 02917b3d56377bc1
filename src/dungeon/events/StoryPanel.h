#pragma once

#include "app/tasks/Task.h"

namespace vesper {

class DungeonScene;
class StoryCellData;

/// Brings the story view into the panel under the stage, over the battle's controls, and takes it away again.
class StoryPanel {
public:
    explicit StoryPanel(DungeonScene& scene) : _scene(scene) {}

    /// Shows the view and adds the line, if there is one. When the view has to slide in first, that is left to the
    /// task that is returned; otherwise it is done, and there is no task.
    TaskPtr addStory(std::shared_ptr<StoryCellData> data, bool immediate);

    void pushStoryView(bool skipAnimation);
    TaskPtr pushStoryViewTask();
    /// False when another page is in view.
    bool popStoryView(bool skipAnimation);
    /// Also switches the panel's input off, and forgets the lines.
    TaskPtr popStoryViewTask();

private:
    bool isCurrent() const;
    void addLine(std::shared_ptr<StoryCellData> data);
    TaskResult awaitSlide() const;

    DungeonScene& _scene;
};

}  // namespace vesper
