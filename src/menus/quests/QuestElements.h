#pragma once

#include "battle/view/ElementIcon.h"

namespace vesper {

class QuestData;

/// Replaces the children of `root` by an icon for each element, blank unless one of the quest's enemies has it, so that
/// an element always stands in the same place.
void showQuestElements(const QuestData& quest, Object& root, const TemplateOf<ElementIcon>& iconPrefab);

}  // namespace vesper
