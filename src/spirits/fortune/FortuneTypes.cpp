/*
 * Makes the fortune dialogs, the card list and the parts of a card known to the engine, and ties
 * two click handlers to their names.
 */
#include "engine/scene/TypeRegistry.h"
#include "spirits/SpiritTypes.h"
#include "spirits/fortune/FortuneDialog.h"
#include "spirits/fortune/FortuneResultDialog.h"
#include "spirits/fortune/FortuneResultTarot.h"
#include "spirits/fortune/MyTarotListDialog.h"

namespace vesper {

void registerFortuneTypes(TypeRegistry& types) {
    // `TarotListScrollView` and its cell serve both `FortuneDialog` and `MyTarotListDialog`, and
    // are registered once.
    types.components<FortuneDialog, FortuneResultDialog, FortuneResultTarot, MyTarotListDialog, TarotListScrollView,
                     TarotDescriptionCell, TarotInformation, TarotEffectInformation>();
    types.handler("onClickOk", &FortuneResultDialog::onClickOk);
    types.handler("onClickFortuneDetail", &MyTarotListDialog::onClickFortuneDetail);
}

}  // namespace vesper
