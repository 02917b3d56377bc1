#pragma once

#include "data/master/DataEnums.h"
#include "engine/core/Ref.h"

#include <array>

namespace vesper {

class Button;
class CanvasGroup;
class DungeonScene;
class Fields;
class GuideFilter;
class Object;

/// One of the battle's controls that a guide can point at. Each part is optional.
struct GuideTarget {
    Ref<Button> button;
    Ref<CanvasGroup> group;
    Ref<Object> anchor;

    /// What the spotlight closes in on: the anchor, the button or the group.
    Ref<Object> rectTransform() const;
    void setInteractable(bool interactable) const;
    void fields(Fields& f);
};

/// The four controls that a guide can point at.
struct GuideTargets {
    GuideTarget wand, unionTarget, magics, coolDown;

    /// Null for a guide that points at nothing.
    const GuideTarget* get(TutorialGuideType type) const;
    std::array<const GuideTarget*, 4> targets() const { return {&wand, &unionTarget, &magics, &coolDown}; }
    /// Locks all but the guide's control and gives its rectangle. A guide without one unlocks them all.
    Ref<Object> apply(TutorialGuideType type) const;
    void fields(Fields& f);
};

/// Puts the tutorial's spotlight on one of the battle's controls, and locks the others. A guide holds until another
/// replaces it, and its spotlight is on only while the player can act.
class TutorialGuide {
public:
    explicit TutorialGuide(DungeonScene& scene) : _scene(scene) {}

    /// Switches the spotlight's object on.
    void onWake();
    /// Does nothing in a normal quest.
    void applyGuide(TutorialGuideType type);
    /// The locked controls stay locked.
    void pauseGuide();
    void resumeGuide() { applyGuide(_currentGuide); }

    void fields(Fields& f);

private:
    /// The control of the party's only spirit; null when there are more.
    Ref<Object> loneSpirit() const;

    DungeonScene& _scene;
    Ref<GuideFilter> _filter;
    GuideTargets _guideTargets;
    TutorialGuideType _currentGuide = TutorialGuideType::None;
};

}  // namespace vesper
