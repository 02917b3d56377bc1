/*
 * Registers the shared interface types, so that the registry knows the components and the handler
 * names used with them. One public function calls three local helpers for dialogs, effects and
 * actors, and then adds cells, layout, text and screen parts itself. Handlers are given as a name
 * and a member function, and several belong to a base class or an interface instead of a concrete
 * type.
 */
#include "GameTypes.h"
#include "ui/actors/Balloon.h"
#include "ui/actors/NowLoadingCharacter.h"
#include "ui/base/UIParts.h"
#include "ui/base/UIRoot.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/dialogs/DialogBackground.h"
#include "ui/dialogs/StatusDialogFrame.h"
#include "ui/dialogs/UIController.h"
#include "ui/effects/CutIn.h"
#include "ui/effects/Gauge.h"
#include "ui/effects/GuideFilter.h"
#include "ui/effects/Overlay.h"
#include "ui/effects/SwitchingContent.h"
#include "ui/layout/AdapterLayout.h"
#include "ui/layout/DisplayHelpers.h"
#include "ui/layout/ListHeightFitter.h"
#include "ui/layout/LoopingBackground.h"
#include "ui/layout/Scalers.h"
#include "ui/layout/SceneryMotion.h"
#include "ui/lists/AbstractCell.h"
#include "ui/lists/CustomButton.h"
#include "ui/lists/CustomScrollRect.h"
#include "ui/text/NameText.h"
#include "ui/text/NumberImageText.h"
#include "ui/text/OutlineCustom.h"
#include "ui/text/TextPropertyOverrider.h"

namespace vesper {

namespace {

void registerDialogs(TypeRegistry& types) {
    types.components<SimpleUIRoot, UIRoot, DialogBackground, AnimatorUIController>();
    types.components<DialogFrame, CommonDialogFrame, CommonSimpleDialogFrame, CommonYesNoDialogFrame,
                     StatusDialogFrame>();
    types.components<AbstractDialog, CommonSimpleDialog, CommonYesNoDialog, FrameExclusionCommonSimpleDialog,
                     FrameExclusionCommonYesNoDialog>();
    types.handler("onClickBackground", &DialogBackground::onClick);
    // The handler is bound on the base class, so dialogs that derive from it share this one entry.
    types.handler("onClickClose", &AbstractDialog::onClickClose);
    types.handler("onClickShare", &StatusDialogFrame::onClickShare);
}

void registerEffects(TypeRegistry& types) {
    types.components<AnimatorEffect, AnimatorUIEffect, AnimatorEffectEventHandler, AnimatorEffectCutIn,
                     SimpleTextCutIn>();
    types.components<Gauge, GuideFilter, SwitchingContent>();
    // These two are bound on the interface, while the sound handler below needs the concrete
    // class.
    types.handler("onHit", &IAnimatorEffectEventHandler::onHit);
    types.handler("onNext", &IAnimatorEffectEventHandler::onNext);
    types.handler("onPlaySE", &AnimatorEffectEventHandler::onPlaySE);
}

void registerActors(TypeRegistry& types) {
    types.components<AnimatorObject, Character, CharacterEventHandler, Balloon, NowLoadingCharacter>();
    // This is where a clip's event enters: the handler notifies its listeners, among them the
    // character that added itself on waking.
    types.handler("onReady", &CharacterEventHandler::onReady);
    // The effects register the same name for another class, so the name alone does not tell which
    // method is meant.
    types.handler("onPlaySE", &CharacterEventHandler::onPlaySE);
}

}  // namespace

void registerUiTypes(TypeRegistry& types) {
    registerDialogs(types);
    registerEffects(types);
    registerActors(types);
    types.components<AbstractCell, CustomButton, CustomScrollRect>();
    // These five names are bound once on the abstract cell, and cells of the concrete lists
    // inherit the methods behind them.
    types.handler("onSelect", &AbstractCell::onSelect);
    types.handler("onUnselect", &AbstractCell::onUnselect);
    types.handler("onSwitch", &AbstractCell::onSwitch);
    types.handler("onSwitchOrDecide", &AbstractCell::onSwitchOrDecide);
    types.handler("onDecide", &AbstractCell::onDecide);

    types.components<AdapterLayout, ListHeightFitter, ScalerByAspectRatio, ScaledRectTransformAdjuster>();
    types.handler("adjust", &ScaledRectTransformAdjuster::adjust);
    types.components<LoopingBackground, BackgroundLayer, ScrollingObject, UVScrollingObject>();
    types.components<ColorSync, RendererColorSync, UnscaledTimeParticleSystem, NativeSizeSetter, RaycastTarget>();

    types.components<TextCustom, OutlineCustom, TextPropertyOverrider, NumberImageText, NameText>();
    // This type is registered as a data asset and not as a component, hence the separate call.
    types.dataAssets<TextOverriddenProperty>();
    types.components<UIParts, FadeImage, FadeScreen, Overlay>();
}

}  // namespace vesper
