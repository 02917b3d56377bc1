/*
 * Passes the widget component types to the registry that the caller supplies, in three groups:
 * canvases and graphics, layout, and pointer controls.
 */
#include "engine/EngineTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/Fitters.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LineLayout.h"
#include "engine/widgets/pointer/HitArea.h"

namespace vesper {

// A new widget component has to join one of these lists to be registered here, with its header
// included above.
void registerWidgetTypes(TypeRegistry& types) {
    types.components<Canvas, CanvasGroup, RectMask, Image, Text>();
    types.components<LayoutElement, RowLayout, ColumnLayout, GridLayout, SizeFitter, AspectFitter>();
    types.components<HitArea, Button, Slider, Scrollbar, ScrollRect>();
}

}  // namespace vesper
