/*
 * Adds the three portrait classes to the type registry as components, in a single call.
 */
#include "engine/scene/TypeRegistry.h"
#include "spirits/SpiritTypes.h"
#include "spirits/portraits/CharacterFace.h"
#include "spirits/portraits/CharacterPreviewDialog.h"

namespace vesper {

void registerPortraitTypes(TypeRegistry& types) {
    types.components<CharacterOverall, CharacterFace, CharacterPreviewDialog>();
}

}  // namespace vesper
