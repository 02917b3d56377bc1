/*
 * Registers the components of the story, ending and staff views, and binds handler names to
 * methods: "onClick" reaches the scroll view, while "markRead" and "onRead" reach the cell.
 */
#include "GameTypes.h"
#include "dungeon/events/EndingView.h"
#include "dungeon/events/SpiritEventCharacter.h"
#include "menus/credits/StaffView.h"
#include "menus/credits/StaffViewPage.h"
#include "menus/story/StoryCellTie.h"
#include "menus/story/StoryScrollView.h"

namespace vesper {

void registerStoryTypes(TypeRegistry& types) {
    types.components<EventCharacter, SpiritEventCharacter, StoryScrollView, StoryCell, StoryCellTie, EndingView,
                     StaffView, StaffViewPage, StaffCell>();
    types.handler("onClick", &StoryScrollView::onClick);
    types.handler("markRead", &StoryCell::markRead);
    types.handler("onRead", &StoryCell::onRead);
}

}  // namespace vesper
