/*
 * Plays back a gift that has already been made. The caller passes in the old level, the old points
 * and the added points, and the live record supplies the end state; the gauge sweeps from one to
 * the other, level by level, while the added points count down. The dialog is locked meanwhile. A
 * tap outside it or the end of the sweep leads to skip, which shows the final state and unlocks
 * the dialog, after a status dialog if the level has changed.
 */
#include "spirits/presents/PresentResultDialog.h"

#include "app/util/IntegerExtension.h"
#include "app/util/MathUtil.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "menus/status/MagicStatusDialog.h"
#include "spirits/likability/LikabilityMeter.h"
#include "spirits/portraits/CharacterOverall.h"
#include "ui/base/UiUtil.h"
#include "ui/effects/Gauge.h"

namespace vesper {
namespace {

constexpr float secondsBeforeFilling = 0.5f;

}  // namespace

void PresentResultDialog::setup(MagicType type, uint32_t lastLevel, uint32_t lastPoint, uint32_t addedPoint) {
    _magicType = type;
    _lastLevel = lastLevel;
    _lastPoint = lastPoint;
    _addedPoint = addedPoint;

    _valuesRoot->setActive(false);
    UiUtil::showNumber(*_addLikabilityPoint, addedPoint);
    if (!magic()) return _likability->show(nullptr);
    _likability->showLevel(lastLevel, false);
    _likability->showPoint(lastPoint);
    // The record already holds the new points, so the gauge's start is worked out from the old
    // level and points.
    _likability->gauge()->setValue(MathUtil::calcRatio(0U, MagicLocalData::getMaxPoint(lastLevel), lastPoint));
}

void PresentResultDialog::onClickExternal() {
    if (_finished) return AbstractDialog::onClickExternal();
    R::playSE(R::SE::Common_Decide);
    // The sweep has to stop first, or it would go on moving the numbers after skip has shown the
    // final ones.
    stopAllRoutines();
    skip();
}

void PresentResultDialog::skip() {
    // A tap and the sweep's end both come here; the exchange lets only the first through, so the
    // sound and the status dialog come once.
    if (std::exchange(_finished, true)) return;
    _skipHint->setActive(false);
    const bool levelledUp = magic() && magic()->likabilityLevel() != _lastLevel;
    UiUtil::showNumber(*_addLikabilityPoint, _lastAddPoint);
    _likability->show(magic(), levelledUp);
    if (!levelledUp) return setLocked(false);

    R::playSE(R::SE::Result_LevelUp);
    const auto status = uiRoot()->createDialog<MagicStatusDialog>(R::Dialog::MagicStatusDialog);
    status->setup(_magicType, _lastLevel);
    // After a level-up the lock is held until the status dialog has closed.
    status->actionOnClosed().add(this, [this] { setLocked(false); });
}

uint32_t PresentResultDialog::lerp(uint32_t before, uint32_t after, float ratio) {
    const auto from = static_cast<float>(before);
    // Going through float lets the count fall as well as rise: from 50 to 30 at ratio 0.5 gives
    // 40. Fractions are cut off.
    return static_cast<uint32_t>(from + (static_cast<float>(after) - from) * clamp01(ratio));
}

void PresentResultDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("character", _character);
    f("addLikabilityPoint", _addLikabilityPoint);
    f("likability", _likability);
    f("valuesRoot", _valuesRoot);
    f("skipHint", _skipHint);
}

void PresentResultDialog::onWake() {
    AbstractDialog::onWake();
    setClosable(false);
    setUseCloseButton(false);
}

void PresentResultDialog::onOpened() {
    AbstractDialog::onOpened();
    _valuesRoot->setActive(true);
    _character->setup(MagicTypeExtension::toEventCharacter(_magicType), FaceType::Smile);
    setLocked(true);
    startRoutine(coAddingLikability());
}

bool PresentResultDialog::onClosing() {
    _character->unloadUsingResources();
    return AbstractDialog::onClosing();
}

const MagicLocalData* PresentResultDialog::magic() const {
    return playData().getMagic(_magicType);
}

Routine PresentResultDialog::coAddingLikability() {
    co_yield WaitSeconds{secondsBeforeFilling};
    if (magic()) {
        // Nothing has gone into the gauge yet, so all the added points are still pending.
        _pendingPoint = _addedPoint;
        co_yield coSweepGauge(_likability->gauge(),
                              {.fromLevel = _lastLevel,
                               .toLevel = magic()->likabilityLevel(),
                               .finalRatio = magic()->likabilityPointRatio(),
                               .onMove = [this](uint32_t level, float progress) { showMove(level, progress); },
                               .onReachLevel = [this](uint32_t level) { showNewLevel(level); }});
    }
    skip();
}

void PresentResultDialog::showMove(uint32_t level, float progress) {
    const bool isLastMove = level == magic()->likabilityLevel();
    if (isLastMove) _lastAddPoint = pointsBeyond(level);
    UiUtil::showNumber(*_addLikabilityPoint, lerp(_pendingPoint, pointsBeyond(level), progress));

    // Only the first level starts partly filled. Later ones start from 0 and run to their maximum,
    // or in the last level to the spirit's actual points.
    const uint32_t from = level == _lastLevel ? _lastPoint : 0;
    const uint32_t to = isLastMove ? magic()->likabilityPoint() : MagicLocalData::getMaxPoint(level);
    _likability->showPoint(lerp(from, to, progress));
}

void PresentResultDialog::showNewLevel(uint32_t level) {
    // The level just filled is taken off the pending points here, once for each level; a second
    // call would take its room off again.
    _pendingPoint = pointsBeyond(level - 1);
    UiUtil::showNumber(*_addLikabilityPoint, _pendingPoint);
    _likability->showLevel(level, true);
    _likability->showPoint(0);
}

// Gives the points left over once this level is full. With a maximum of 100, 80 points before and
// 50 pending, the room is 20, so 30 go on to the next level.
uint32_t PresentResultDialog::pointsBeyond(uint32_t level) const {
    const uint32_t filled = level == _lastLevel ? _lastPoint : 0;
    const uint32_t room = IntegerExtension::subtract(MagicLocalData::getMaxPoint(level), filled);
    return IntegerExtension::subtract(_pendingPoint, room);
}

void PresentResultDialog::setLocked(bool locked) {
    // Taps pass through a locked dialog to its background, where they skip.
    canvasGroup()->setInteractable(!locked);
    canvasGroup()->setBlocksRaycasts(!locked);
    setClosable(!locked);
    setUseCloseButton(!locked);
}

}  // namespace vesper
