#include "GameTypes.h"
#include "ui/base/UIParts.h"
#include "ui/effects/Overlay.h"
#include "ui/text/NameText.h"
#include "ui/text/NumberImageText.h"
#include "ui/text/OutlineCustom.h"
#include "ui/text/TextPropertyOverrider.h"

namespace vesper {

void registerUiTypes(TypeRegistry& types) {
    types.components<TextCustom, OutlineCustom, TextPropertyOverrider, NumberImageText, NameText>();
    types.dataAssets<TextOverriddenProperty>();
    types.components<UIParts, FadeImage, FadeScreen, Overlay>();
}

}  // namespace vesper
