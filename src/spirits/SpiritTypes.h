#pragma once

namespace vesper {

class TypeRegistry;

// Each is defined in its own folder.
void registerPortraitTypes(TypeRegistry& types);
void registerLikabilityTypes(TypeRegistry& types);
void registerPresentTypes(TypeRegistry& types);
void registerCostumeTypes(TypeRegistry& types);
void registerFortuneTypes(TypeRegistry& types);

}  // namespace vesper
