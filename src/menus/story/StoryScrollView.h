#pragma once

#include "menus/story/StoryCell.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

/// The log of a conversation, newest line on top. Whoever adds a line waits for the player to read it with a tap.
class StoryScrollView final : public AbstractScrollViewOf<StoryLine, StoryCell> {
public:
    /// Marks the newest line read. An older one that was never read stays so.
    void onClick();
    /// Drops the lines that have been pushed out at the bottom.
    void refreshLast();

private:
    using AbstractScrollViewOf::addCell;
    Ref<StoryCell> addCell(const StoryLine& data) override;
};

}  // namespace vesper
