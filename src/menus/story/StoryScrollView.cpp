/*
 * Puts new lines at the top of the log and lets a tap mark the newest one read. Adding a line
 * first drops those whose cells lie below the viewport.
 */
#include "menus/story/StoryScrollView.h"

#include "assets/R.h"
#include "engine/widgets/ScrollRect.h"

namespace vesper {

void StoryScrollView::onClick() {
    const StoryLine newest = lastData();
    if (!newest || newest->read()) return;
    R::playSE(R::SE::Common_Decide);
    newest->markRead();
}

void StoryScrollView::refreshLast() {
    const Transform& viewport = view()->viewport().transform();
    // Goes through a copy of the cells, so that removing a line cannot disturb the loop.
    for (const Ref<StoryCell>& cell : std::vector(cells())) {
        const Vec2 position = viewport.worldToLocal().point(cell->transform().position());
        if (position.y < viewport.rect().bottom()) removeData(cell->data());
    }
}

Ref<StoryCell> StoryScrollView::addCell(const StoryLine& data) {
    refreshLast();
    const Ref<StoryCell> cell = AbstractScrollViewOf::addCell(data);
    cell->object().setAsFirstSibling();
    // The player may have scrolled back to an older line.
    reposition();
    return cell;
}

}  // namespace vesper
