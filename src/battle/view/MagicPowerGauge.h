#pragma once

#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class Gauge;
class PlayerBattleCharacter;
class Text;

/// The player's MP, as numbers and two bars: what there is, and over it what the next cast would leave.
class MagicPowerGauge final : public AbstractUIComponent {
public:
    struct Gauges {
        Ref<Gauge> future;
        Ref<Gauge> current;

        void fields(Fields& f);
    };

    const Ref<PlayerBattleCharacter>& player() const { return _player; }
    /// A new player is shown at once.
    void setPlayer(Ref<PlayerBattleCharacter> player);

    /// Does nothing without a player.
    void updateGauge();
    /// Snaps both bars.
    void finish();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onUpdate() override { updateGauge(); }

    Gauges _gauges;
    Ref<Text> _mp;
    Ref<Text> _maxMp;

    Ref<PlayerBattleCharacter> _player;
    /// The bars are showing a cast's cost being paid, and the next cast's must wait.
    bool _applying = false;
};

}  // namespace vesper
