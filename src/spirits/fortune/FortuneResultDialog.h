#pragma once

#include "spirits/fortune/MagicCircle.h"
#include "ui/dialogs/AbstractDialog.h"

namespace vesper {

class AnimatorObject;
class CharacterOverall;
class FortuneResultTarot;
class TarotData;
class Text;

/// Stages a card that the player already has: it is revealed and moves aside, Pip flies in, and reads it out.
class FortuneResultDialog final : public AbstractDialog {
public:
    using AbstractDialog::setup;
    void setup(const TarotData& data);
    void onClickOk();

    /// Blocks input and fades to black, until `GameSceneManager` is made interactable again.
    static Routine coBlackOut();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onUpdate() override;
    Routine initialize() override;
    void onOpened() override;

    Routine coStage();
    Routine coRevealTarot();
    Routine coMoveTarot();
    Routine coIntroduceCharacter();
    static Routine coLeave(Ref<FortuneResultDialog> dialog);

    MagicCircle _magicCircle;
    /// The message and the button.
    Ref<Object> _contentRoot;
    Ref<FortuneResultTarot> _tarot;
    /// Marks the place and the scale at which the card comes to rest.
    Ref<Object> _tarotTarget;
    /// Seconds before the card appears, before it moves, and of the move.
    float _delay = 0.5f, _interval = 0.5f, _duration = 0.3f;
    Ref<CharacterOverall> _character;
    Ref<AnimatorObject> _characterAnimation;
    Ref<Text> _message;
    /// OK was accepted, and the screen is going dark.
    bool _leaving = false;
};

}  // namespace vesper
