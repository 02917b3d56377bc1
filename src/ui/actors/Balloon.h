#pragma once

#include "assets/GameEnums.h"
#include "ui/actors/AbstractCharacter.h"

namespace vesper {

class Character;
class EmotionReference;
class Image;

/// The balloon that shows an emotion over a character. It is a widget that follows the character, stays where it is
/// without one, and destroys itself after its exit animation.
class Balloon final : public AnimatorObject {
public:
    static constexpr std::string_view Bool_toExit = "toExit";

    static AssetPtr<EmotionReference> reference();

    void setup(EmotionType type);
    const Ref<Character>& target() const { return _target; }
    void setTarget(Ref<Character> target);
    void updatePosition();
    /// Mirrors the picture, but not the balloon.
    void turnOver();

    void exit() { setToExitParameter(true); }
    bool toExitParameter() const { return _animator->getBool(animatorId(Bool_toExit)); }
    void setToExitParameter(bool value) { _animator->setBool(animatorId(Bool_toExit), value); }
    bool isExitAnimation() const { return isCurrentAnimation("Chara_Exit"); }

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override { updatePosition(); }

    void show(AssetPtr<Sprite> sprite);

    Ref<Image> _content;
    Ref<Character> _target;
};

}  // namespace vesper
