/*
 * Registers the components of the party editor and the union dialogs, and ties two handler names
 * to their methods.
 */
#include "menus/party/PartyTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "menus/party/PartyEditorDialog.h"
#include "menus/party/PartyEditorScrollView.h"
#include "menus/party/PartySetScrollView.h"
#include "menus/party/UnionDescriptionDialog.h"
#include "menus/party/UnionListDialog.h"

namespace vesper {

void registerPartyTypes(TypeRegistry& types) {
    types.components<PartyEditorDialog, PartyEditorScrollView, PartyEditorCell, PartySetScrollView, PartySetCell>();
    types.components<UnionListDialog, UnionListScrollView, UnionListCell, UnionDescriptionDialog>();
    // These names are plain strings, so renaming a method does not rename them.
    types.handler("onClickUnion", &PartyEditorDialog::onClickUnion);
    types.handler("onClickDetail", &PartyEditorCell::onClickDetail);
}

}  // namespace vesper
