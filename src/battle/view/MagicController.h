#pragma once

#include "battle/magic/AbstractBattleMagic.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vesper {

class BattleCharacterFace;
class Graphic;
class Image;
class TensionGauge;

/// One slot of the command view: a spirit's face, mark and tension, or an empty frame. A tap raises the tension.
class MagicController final : public Component {
public:
    /// Null makes it an empty slot.
    void setup(BattleMagicPtr magic);
    bool isInitialized() const;
    bool isInTransition() const;

    const BattleMagicPtr& magic() const { return _magic; }
    // These two need a magic.
    MagicStatusLocalData& status() const { return _magic->status(); }
    uint32_t tension() const { return _magic->tension(); }

    bool interactable() const;
    void setInteractable(bool interactable);
    /// The MP pays for it. This changes only its colours: it takes taps either way.
    bool available() const { return _available; }
    void setAvailable(bool available);

    void toMagicSkin() { changeSkin(false); }
    void toEmptySkin() { changeSkin(true); }

    void onClick();
    void onBeginCoolDown();
    void onEndCoolDown();
    /// The spirit winces for a moment.
    void onDamaged();
    /// Raised by every tap that is let through, even one that raises nothing.
    Event<>& actionOnOperation() { return _actionOnOperation; }

    void fields(Fields& f) override;

private:
    void onEnable() override;

    void changeSkin(bool empty);
    void applyAvailability(float fadeDuration);
    Routine coDamaged();

    Ref<Object> _root;
    Ref<Object> _emptyRoot;
    std::vector<Ref<Graphic>> _backgrounds;
    Color _unavailableColor{1, 0, 0, 1};
    float _unavailableFadeDuration = 0.2f;
    Ref<Image> _coolDown;
    float _coolDownFadeDuration = 0.2f;
    Ref<BattleCharacterFace> _face;
    Ref<Image> _mark;
    float _damagedDuration = 1;
    Ref<TensionGauge> _tension;

    BattleMagicPtr _magic;
    bool _available = true;
    Event<> _actionOnOperation;
};

}  // namespace vesper
