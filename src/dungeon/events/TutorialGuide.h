#pragma once

namespace vesper {

class DungeonScene;
class Fields;

/// Puts the tutorial's spotlight on one of the battle's controls, and locks the others.
class TutorialGuide {
public:
    explicit TutorialGuide(DungeonScene& scene);

    /// Switches the spotlight's object on.
    void onWake();
    void pauseGuide();
    void resumeGuide();

    void fields(Fields& f);
};

}  // namespace vesper
