/*
 * Makes the present screens known to the type registry: the character selection, the giving
 * screens with their cells, and the decomposition screens. It also ties two handler names to the
 * methods that answer them.
 */
#include "engine/scene/TypeRegistry.h"
#include "spirits/SpiritTypes.h"
#include "spirits/presents/PresentCharacterSelectionDialog.h"
#include "spirits/presents/PresentDecompositionDialog.h"
#include "spirits/presents/PresentDecompositionSelectionDialog.h"
#include "spirits/presents/PresentDescriptionDialog.h"
#include "spirits/presents/PresentGivingDialog.h"
#include "spirits/presents/PresentResultDialog.h"
#include "spirits/presents/PresentSelectionDialog.h"

namespace vesper {

void registerPresentTypes(TypeRegistry& types) {
    types.components<PresentCharacterSelectionDialog, PresentCharacterSelectionScrollView,
                     PresentCharacterSelectionCell>();
    types.components<PresentSelectionDialog, PresentSelectionScrollView, PresentSelectionCell, PresentDescriptionCell,
                     PresentDescriptionDialog, PresentGivingDialog, PresentResultDialog>();
    types.components<PresentDecompositionSelectionDialog, PresentDecompositionDialog,
                     PresentDecompositionResultDialog>();
    // The name is a plain string that the compiler does not compare with the method, so renaming
    // the method leaves the string behind.
    types.handler("onClickStatusButton", &PresentSelectionDialog::onClickStatusButton);
    types.handler("onDecideGenerateButton", &PresentSelectionCell::onDecideGenerateButton);
}

}  // namespace vesper
