#include "GameTypes.h"
#include "menus/options/LanguageChoiceDialog.h"

namespace vesper {

void registerMenuTypes(TypeRegistry& types) {
    types.components<LanguageChoiceDialog, LanguageChoiceScrollView, LanguageChoiceCell>();
}

}  // namespace vesper
