#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vesper {

class CustomButton;
class Gauge;
class PlayerBattleCharacter;

/// The button that fires the party's union. It shows the gauge, and lights up once that is seen to be full.
class UnionButton final : public Component {
public:
    const Ref<PlayerBattleCharacter>& player() const { return _player; }
    void setPlayer(Ref<PlayerBattleCharacter> player) { _player = std::move(player); }

    /// Needs a player.
    void updateGauge();
    void toNormalSkin() { changeSkin(false); }
    void toFilledSkin() { changeSkin(true); }

    void onClick() { _actionOnClick(); }
    Event<>& actionOnClick() { return _actionOnClick; }

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onUpdate() override;

    void changeSkin(bool available);
    void applySkin();

    Ref<Gauge> _gauge;
    Ref<CustomButton> _button;
    Ref<Object> _normalRoot;
    Ref<Object> _filledRoot;

    Ref<PlayerBattleCharacter> _player;
    Event<> _actionOnClick;
    bool _available = false;
};

}  // namespace vesper
