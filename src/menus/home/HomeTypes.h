#pragma once

namespace vesper {

class TypeRegistry;

/// The home with its bed, and the small dialogs that stand alone: review, options and the debug menu.
void registerHomeTypes(TypeRegistry& types);

}  // namespace vesper
