#pragma once

#include "spirits/fortune/TarotInformation.h"
#include "ui/actors/AbstractCharacter.h"

namespace vesper {

class Image;

/// The card that was drawn. It is turned over, begins to glow, and then tells its name and effects.
class FortuneResultTarot final : public AnimatorObject, public IUIBuilder {
public:
    /// Hides the card and loads its picture. It is initialised afterwards even if there is none.
    void setup(const TarotData* data);
    void appear();

    bool isInitialized() const { return _initialized; }
    bool isAppeared() const { return _appeared; }

    void buildUI() override { _information.build(); }
    void demolishUI() override { _information.demolish(); }
    void fields(Fields& f) override;

private:
    void onWake() override;
    Routine coInitialize(const TarotData* data);
    Routine coAppear();

    /// Its animation plays when it is activated.
    Ref<Object> _root;
    Ref<Image> _image;
    TarotInformation::BuildParam _information;
    Ref<Object> _effect;
    /// Seconds from the glow to the information.
    float _interval = 0.5f;
    bool _initialized = false;
    bool _appeared = false;
};

}  // namespace vesper
