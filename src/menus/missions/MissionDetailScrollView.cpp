/*
 * Fills a quest's mission rows and plays the stamp on them. The scroll view gives each cell a
 * pointer to a mission, from which the cell draws its icon and text. `complete` runs `coStamp`
 * over several frames, while `refresh` jumps straight to the end. Both paths finish in
 * `onCompleted`, which puts the indicator into its resting state.
 */
#include "menus/missions/MissionDetailScrollView.h"

#include "assets/R.h"
#include "data/runtime/QuestData.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"

namespace vesper {

void MissionDetailCell::complete() {
    if (!_isInTransition) startRoutine(coStamp());
}

void MissionDetailCell::refresh() {
    // A stopped routine never reaches its own `onCompleted`, so it is called here. Otherwise
    // `_isInTransition` would stay true and `complete` would do nothing.
    stopAllRoutines();
    onCompleted();
}

void MissionDetailCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("missionIcon", _missionIcon);
    f("description", _description);
    f("completedIndicator", _completedIndicator);
    f("stampDuration", _stampDuration);
    f("stampScale", _stampScale);
    f("canvasGroupAlpha", _canvasGroupAlpha);
}

void MissionDetailCell::onWake() {
    AbstractCell::onWake();
    buildUI();
    _indicatorScale = _completedIndicator->transform().localScale();
}

void MissionDetailCell::onSetup() {
    _missionIcon.build()->setup(*data());
    _description->setText(data()->description());
}

Routine MissionDetailCell::coStamp() {
    _isInTransition = true;
    const Ref<CanvasGroup> group = _completedIndicator->getOrAdd<CanvasGroup>();
    _completedIndicator->setActive(true);

    // With the defaults, 0.05 s into the 0.1 s fall the scale is 1.25 times the resting one and
    // the alpha 0.5. The ratio stays below 1, so `onCompleted` sets the final values. A duration
    // of 0 skips the loop.
    for (float elapsed = 0; elapsed < _stampDuration; elapsed += engine().clock().unscaledDelta()) {
        const float ratio = elapsed / _stampDuration;
        _completedIndicator->transform().setLocalScale(_indicatorScale * std::lerp(_stampScale, 1.f, ratio));
        group->setAlpha(_canvasGroupAlpha * ratio);
        co_yield nextFrame;
    }
    R::playSE(R::SE::Result_Stamp);
    onCompleted();
}

void MissionDetailCell::onCompleted() {
    _isInTransition = false;
    _completedIndicator->transform().setLocalScale(_indicatorScale);
    if (const Ref<CanvasGroup> group = _completedIndicator->get<CanvasGroup>()) group->setAlpha(_canvasGroupAlpha);
    _completedIndicator->setActive(data()->completed());
}

void MissionDetailScrollView::setup(const QuestData& quest) {
    for (const MissionData& mission : quest.missions()) addData(&mission);
    if (_section) _section->setActive(hasData());
}

void MissionDetailScrollView::fillData() {
    // Static, because the rows keep pointers to the placeholders. A list with one mission gets the
    // second and third of them.
    static const QuestMissionMasterData blank;
    static const MissionData placeholders[] = {{blank, "", 1}, {blank, "", 2}, {blank, "", 3}};
    while (count() < std::size(placeholders)) addData(&placeholders[count()]);
}

bool MissionDetailScrollView::isStamping() const {
    return containsCell(&MissionDetailCell::isInTransition);
}

void MissionDetailScrollView::fields(Fields& f) {
    AbstractScrollViewOf::fields(f);
    f("section", _section);
}

}  // namespace vesper
