#pragma once

namespace vesper {

class TypeRegistry;

// Each is defined in its own folder.
void registerPortraitTypes(TypeRegistry& types);
void registerLikabilityTypes(TypeRegistry& types);

}  // namespace vesper
