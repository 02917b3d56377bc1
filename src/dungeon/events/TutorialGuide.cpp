/*
 * Guides the player by lighting one control and leaving just that one usable. A guide type is
 * looked up among the targets, the other targets are locked, and the object to light goes to the
 * filter. The guide is remembered, so that it can be applied again after a pause.
 */
#include "dungeon/events/TutorialGuide.h"

#include "battle/characters/PlayerBattleCharacter.h"
#include "battle/view/BattleCommandView.h"
#include "battle/view/MagicController.h"
#include "data/runtime/QuestData.h"
#include "dungeon/DungeonScene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/effects/GuideFilter.h"

namespace vesper {

namespace {

constexpr uint32_t fullTension = 4;

}  // namespace

Ref<Object> GuideTarget::rectTransform() const {
    if (anchor) return anchor;
    if (button) return &button->object();
    return group ? &group->object() : nullptr;
}

void GuideTarget::setInteractable(bool interactable) const {
    if (button) button->setInteractable(interactable);
    if (group) group->setInteractable(interactable);
}

void GuideTarget::fields(Fields& f) {
    f("button", button);
    f("group", group);
    f("anchor", anchor);
}

const GuideTarget* GuideTargets::get(TutorialGuideType type) const {
    switch (type) {
        case TutorialGuideType::Wand: return &wand;
        case TutorialGuideType::Union: return &unionTarget;
        case TutorialGuideType::Magics: return &magics;
        case TutorialGuideType::CoolDown: return &coolDown;
        default: return nullptr;
    }
}

Ref<Object> GuideTargets::apply(TutorialGuideType type) const {
    const GuideTarget* lit = get(type);
    // With no target for the type, `lit` is null and the first half of the test unlocks all four.
    for (const GuideTarget* target : targets()) target->setInteractable(!lit || target == lit);
    return lit ? lit->rectTransform() : nullptr;
}

void GuideTargets::fields(Fields& f) {
    f("wand", wand);
    f("union", unionTarget);
    f("magics", magics);
    f("coolDown", coolDown);
}

void TutorialGuide::onWake() {
    _filter->object().setActive(true);
}

void TutorialGuide::applyGuide(TutorialGuideType type) {
    const bool isGuided = _scene.isOpeningOrTutorial() || _scene.quest().type() == QuestType::Debug;
    if (type == TutorialGuideType::None || !isGuided) return;

    // This one acts once and leaves before the guide is stored, so a later resume brings back the
    // guide that was set before it.
    if (type == TutorialGuideType::TensionMax) {
        if (const Ref<PlayerBattleCharacter> player = _scene.player()) {
            player->notifyMagics([](AbstractBattleMagic& magic) { magic.setTension(fullTension); });
        }
        return;
    }

    _currentGuide = type;
    const Ref<Object> lit = _guideTargets.apply(type);
    // The hand points at the middle of what is lit, which in a party of one would be an empty place.
    const Ref<Object> spirit = type == TutorialGuideType::Magics ? loneSpirit() : nullptr;
    _filter->setTarget(spirit ? spirit : lit);
    // The pause button works just when nothing is lit and the scene is neither opening nor
    // tutorial. In a debug quest it is therefore locked by a guide with a target and freed by one
    // without.
    _scene.pauseButton()->setInteractable(!_scene.isOpeningOrTutorial() && !_filter->target());
}

void TutorialGuide::pauseGuide() {
    // `_currentGuide` is left as it is, since resuming applies it again.
    _filter->setTarget(nullptr);
}

void TutorialGuide::fields(Fields& f) {
    f("filter", _filter);
    _guideTargets.fields(f);
}

Ref<Object> TutorialGuide::loneSpirit() const {
    std::vector<Ref<MagicController>> spirits = _scene.bottomView().commandView->magicControllers();
    // Controllers without a magic are empty places, so three controllers with one magic between
    // them still count as one spirit.
    std::erase_if(spirits, [](const Ref<MagicController>& controller) { return !controller->magic(); });
    return spirits.size() == 1 ? &spirits.front()->object() : nullptr;
}

}  // namespace vesper
