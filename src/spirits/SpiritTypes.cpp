/*
 * Registers the types of all spirit features through one call, in the order written here.
 */
#include "spirits/SpiritTypes.h"

#include "GameTypes.h"

namespace vesper {

void registerSpiritTypes(TypeRegistry& types) {
    registerPortraitTypes(types);
    registerLikabilityTypes(types);
    registerPresentTypes(types);
    registerCostumeTypes(types);
    registerFortuneTypes(types);
}

}  // namespace vesper
