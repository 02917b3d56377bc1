/*
 * Gives each listed spirit its points from a run and shows the change row by row. setup alters the
 * spirits and adds the rows; once the dialog has opened, coApply starts the animations and holds
 * the buttons back until the rows are done.
 */
#include "spirits/likability/LikabilityResultDialog.h"

#include "app/util/DebugUtil.h"
#include "data/runtime/DataManager.h"
#include "data/save/DungeonPlayData.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "spirits/likability/LikabilityResultCell.h"
#include "ui/base/UiUtil.h"

namespace vesper {

// Each listed spirit gets a row, and one without a result gets an empty result. The listed types
// must have save data, since the spirit is dereferenced here. Without a current run, no statistics
// are kept.
void LikabilityResultDialog::setup(const OrderedMap<MagicType, MagicLikabilityPointData::Result>& results) {
    const std::shared_ptr<DungeonPlayData>& run = dataManager().dungeonPlayData();
    for (const auto [type, slot] : SpiritUi::listSpirits()) {
        const MagicLikabilityPointData::Result* result = results.find(type);
        setupData(*playData().getMagic(type), result ? *result : MagicLikabilityPointData::Result{}, slot,
                  run ? &run->stats() : nullptr);
    }
}

void LikabilityResultDialog::fields(Fields& f) {
    AbstractCommonSimpleDialog::fields(f);
    f("view", _view);
}

void LikabilityResultDialog::onWake() {
    AbstractCommonSimpleDialog::onWake();
    setClosable(false);
    setUseCloseButton(false);
}

void LikabilityResultDialog::onStart() {
    AbstractCommonSimpleDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/likabilityResult/Title"));
    // Keeps the buttons off while the dialog opens, before coApply takes over.
    enableButtons(false);
}

void LikabilityResultDialog::onOpened() {
    AbstractCommonSimpleDialog::onOpened();
    startRoutine(coApply());
}

void LikabilityResultDialog::setupData(MagicLocalData& magic, MagicLikabilityPointData::Result result, uint32_t index,
                                       DungeonPlayStats* stats) {
    // The old level and points must be copied before addLikabilityPoint changes them. The row's
    // pointer still leads to the live spirit, so the cell reads the new values through it.
    const LikabilityResultCell::Data row{&magic, magic.likabilityLevel(), magic.likabilityPoint(), result, index};
    const int levels = magic.addLikabilityPoint(result.total());
    // Only gained levels go into the run's statistics; lost ones are not subtracted.
    if (levels > 0 && stats) stats->likability().addition += static_cast<uint32_t>(levels);
    if (levels != 0) {
        DebugUtil::logFormat("好感度変動[{0}] {1} => {2} ({3:+#0;-#0})", localeRef().getCharacterName(magic.type()),
                             row.lastLevel, magic.likabilityLevel(), levels);
    }
    _view->addData(std::make_shared<LikabilityResultCell::Data>(row));
}

void LikabilityResultDialog::enableButtons(bool enable) {
    frame()->canvasGroup()->setInteractable(enable);
    frame()->canvasGroup()->setBlocksRaycasts(enable);
}

Routine LikabilityResultDialog::coApply() {
    enableButtons(false);
    _view->apply();
    co_yield WaitUntil{[this] { return _view->isDone(); }};
    enableButtons(true);
}

}  // namespace vesper
