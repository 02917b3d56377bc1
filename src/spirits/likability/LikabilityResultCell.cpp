/*
 * Shows how one spirit's likability changed and animates its gauge from the old level to the new
 * one. onSetup fills the cell and puts the gauge at the old points; apply then starts coApply,
 * which sweeps the gauge and updates the level texts on the way. The scroll view starts all its
 * cells together and reports done once each of them is.
 */
#include "spirits/likability/LikabilityResultCell.h"

#include "app/util/MathUtil.h"
#include "assets/locale/LocaleReferenceData.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "spirits/likability/LikabilityMeter.h"
#include "spirits/likability/LikabilityRequirementListDialog.h"
#include "spirits/portraits/CharacterFace.h"
#include "ui/base/UiUtil.h"
#include "ui/effects/Gauge.h"
#include "ui/text/NumberImageText.h"

namespace vesper {

// Zero takes the plus sign. The change is widened before std::abs because the lowest int has no
// positive counterpart in an int.
void LikabilityResultCell::Delta::setValue(int change, std::string plus, std::string minus) const {
    sign->setText(change < 0 ? std::move(minus) : std::move(plus));
    value->setText(std::to_string(std::abs(int64_t{change})));
}

void LikabilityResultCell::Delta::setColor(Color color) const {
    sign->setColor(color);
    value->setColor(color);
}

void LikabilityResultCell::Delta::fields(Fields& f) {
    f("sign", sign);
    f("value", value);
}

void LikabilityResultCell::apply() {
    startRoutine(coApply());
}

// The shared lock lets one action through at a time; without it the click is dropped.
void LikabilityResultCell::onClickDetail() {
    if (!FrameExclusion::getSharedLock()) return;
    UiUtil::openChosenDialog<LikabilityRequirementListDialog>(
        *this, *sceneUiRoot(), R::Dialog::LikabilityRequirementListDialog, data()->magic->type());
}

void LikabilityResultCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("indexText", _indexText);
    f("mark", _mark);
    f("face", _face);
    f("characterName", _characterName);
    f("likability", _likability);
    f("diff", _diff);
    f("diffRoot", _diffRoot);
    f("delta", _delta);
    f("bonus", _bonus);
    f("bonusRoot", _bonusRoot);
    f("gauge", _gauge);
    f("negativeColor", _negativeColor);
    f("partySkin", _partySkin);
    f("reserveSkin", _reserveSkin);
}

void LikabilityResultCell::onWake() {
    AbstractCell::onWake();
    // The cell stays closed to input until coApply has finished. The level difference stays hidden
    // until a new level is reached, so a spirit that keeps its level never shows it.
    canvasGroup()->setInteractable(false);
    _diffRoot->setActive(false);
}

void LikabilityResultCell::onSetup() {
    const Data& row = *data();
    const MagicType type = row.magic->type();
    setMark(SpiritUi::markOf(type));
    _face->setType(MagicTypeExtension::toEventCharacter(type));
    _characterName->setText(localeRef().getCharacterName(type));
    UiUtil::showNumber(*_likability, row.magic->likabilityLevel());
    // The gauge starts from the values before the run, as row.magic already holds the new ones.
    applyGauge(row.lastLevel, row.lastPoint);

    _delta.setValue(row.result.total());
    if (row.result.total() < 0) _delta.setColor(_negativeColor);
    _bonus.setValue(row.result.bonus);
    _bonusRoot->setActive(row.result.appliedBonus);

    // Index 0 means outside the party: the number is left alone and the reserve skin is used.
    if (row.index != 0) _indexText->setValue(row.index);
    changeSkin(row.index != 0);
}

Routine LikabilityResultCell::coApply() {
    _isDone = false;
    canvasGroup()->setInteractable(false);
    // The target level and ratio come from the spirit itself, which has its new points by now. The
    // callback uses this cell, whose own routine waits here for the sweep to end.
    co_yield coSweepGauge(_gauge, {.fromLevel = data()->lastLevel,
                                   .toLevel = data()->magic->likabilityLevel(),
                                   .finalRatio = data()->magic->likabilityPointRatio(),
                                   .onReachLevel = [this](uint32_t level) { showReachedLevel(level); }});
    // Input opens and _isDone turns true only after the sweep, which is what the scroll view's
    // isDone waits for.
    canvasGroup()->setInteractable(true);
    _isDone = true;
}

void LikabilityResultCell::showReachedLevel(uint32_t level) {
    UiUtil::showNumber(*_likability, level);
    // Counted from the old level, so a rise from 2 to 4 shows 1 and then 2. The casts come first
    // because an unsigned subtraction would wrap when levels are lost.
    const int levels = static_cast<int>(level) - static_cast<int>(data()->lastLevel);
    _diff.setValue(levels, "↑", "↓");
    if (levels < 0) _diff.setColor(_negativeColor);
    _diffRoot->setActive(true);
}

void LikabilityResultCell::setMark(AssetPtr<Sprite> sprite) {
    UiUtil::showSprite(*_mark, std::move(sprite));
    // Without a sprite there is no native size to take.
    if (_mark->sprite()) _mark->setNativeSize();
}

// The ratio is the points over the maximum of that same level: 30 points of 120 give 0.25.
void LikabilityResultCell::applyGauge(uint32_t level, uint32_t point) {
    _gauge->setValue(MathUtil::calcRatio(0U, MagicLocalData::getMaxPoint(level), point));
}

void LikabilityResultCell::changeSkin(bool isParty) {
    _partySkin.setActive(isParty);
    _reserveSkin.setActive(!isParty);
}

void LikabilityResultScrollView::apply() {
    for (const Ref<LikabilityResultCell>& cell : cells()) cell->apply();
}

// An empty list counts as done at once, so a wait on it cannot hang.
bool LikabilityResultScrollView::isDone() const {
    return std::ranges::all_of(cells(), [](const Ref<LikabilityResultCell>& cell) { return cell->isDone(); });
}

}  // namespace vesper
