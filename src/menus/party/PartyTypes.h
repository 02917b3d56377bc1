#pragma once

namespace vesper {

class TypeRegistry;

/// The party editor and the dialogs of unions.
void registerPartyTypes(TypeRegistry& types);

}  // namespace vesper
