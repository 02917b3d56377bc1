#pragma once

#include "app/tasks/Task.h"
#include "ui/base/AnimatorOwner.h"
#include "ui/base/EventRelay.h"

namespace vesper {

class Sprite;
class SpriteRenderer;

/// An object that an animator moves. Its wait tasks, and those of the classes below, also finish when it is gone.
class AnimatorObject : public AbstractBehaviour, public AnimatorOwner {
public:
    float animatorSpeed() const { return _animator->speed(); }
    void setAnimatorSpeed(float speed) { _animator->setSpeed(speed); }

    bool isInTransition() const { return isInAnimatorTransition(); }
    bool isEndOfAnimationTask() const { return !alive() || isEndOfAnimation(); }
    virtual TaskPtr createWaitForEndOfAnimationTask();

    void fields(Fields& f) override;
};

/// Hears that a character's animation has come to the point where its action lands.
class ICharacterEventHandler {
public:
    virtual void onReady() = 0;

protected:
    ~ICharacterEventHandler() = default;
};

/// Passes the events of a character's clips on to the character, and plays their sounds.
class CharacterEventHandler : public EventRelay<ICharacterEventHandler> {
public:
    void onReady() override { notify(&ICharacterEventHandler::onReady); }
};

/// An animated figure with a body sprite. Its animations are normal (it rests in them) or unique (one-off).
class AbstractCharacter : public AnimatorObject, public ICharacterEventHandler {
public:
    const Ref<SpriteRenderer>& spriteRenderer() const { return _spriteRenderer; }
    const AssetPtr<Sprite>& bodySprite() const;
    void setBodySprite(AssetPtr<Sprite> sprite);
    /// Flips the body sprite.
    virtual void turnOver();

    virtual bool isNormalAnimation() const { return true; }
    virtual TaskPtr createWaitForNormalAnimationTask();
    /// Waits for a unique animation to begin, and then for its end.
    virtual TaskPtr createWaitForEndOfUniqueAnimationTask();

    void onReady() override {}
    void fields(Fields& f) override;

protected:
    bool isSettledInNormalAnimation() const { return !isInTransition() && isNormalAnimation(); }

    void onWake() override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace vesper
