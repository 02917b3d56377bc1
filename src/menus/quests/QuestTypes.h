#pragma once

namespace vesper {

class TypeRegistry;

/// The screens around a quest: the world map, choosing and departing, missions, the pause and the result.
void registerQuestMenuTypes(TypeRegistry& types);

}  // namespace vesper
