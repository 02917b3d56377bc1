#pragma once

namespace vesper {

class TypeRegistry;

/// The status of the player and of a spirit, and the medals.
void registerStatusMenuTypes(TypeRegistry& types);

}  // namespace vesper
