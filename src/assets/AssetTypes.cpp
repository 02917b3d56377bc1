/*
 * Enters the asset types into the registry passed in, components through one kind of call and data
 * assets through another, so a type has to be listed in the call for its kind.
 */
#include "GameTypes.h"
#include "assets/locale/LocaleMasterData.h"
#include "assets/locale/LocaleSetter.h"
#include "assets/references/NumberSpriteReference.h"
#include "assets/references/SpriteReferenceTable.h"
#include "assets/references/TypedSpriteReferences.h"
#include "assets/sound/SoundPlayer.h"

namespace vesper {

void registerAssetTypes(TypeRegistry& types) {
    types.components<SoundPlayer, LocaleSetter>();
    types.dataAssets<LocaleMasterDataContainer>();
    types.dataAssets<SpriteReferenceTable, EmotionReference, MagicSpriteReference, StatusEffectIconReference,
                     NumberSpriteReference>();
}

}  // namespace vesper
