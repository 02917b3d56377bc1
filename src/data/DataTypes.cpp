/*
 * Registers the data manager as a component and the master data containers as data assets, so a
 * container is known to the registry by this route only if it is named in the list.
 */
#include "GameTypes.h"
#include "data/runtime/DataManager.h"

namespace vesper {

void registerDataTypes(TypeRegistry& types) {
    types.components<DataManager>();
    types.dataAssets<SystemMasterDataContainer, PlayerSpecMasterDataContainer, MagicSpecMasterDataContainer,
                     PresentMasterDataContainer, EnemyMasterDataContainer, EventCharacterMasterDataContainer,
                     QuestEventMasterDataContainer, QuestMasterDataContainer, TarotMasterDataContainer,
                     ProgressMasterDataContainer, EndingMasterDataContainer, IAPMasterDataContainer,
                     NoticeMasterDataContainer, CharacterDifferenceMasterDataContainer>();
}

}  // namespace vesper
