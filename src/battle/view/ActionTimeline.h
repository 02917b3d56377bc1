#pragma once

#include "assets/GameEnums.h"
#include "ui/base/AbstractUIBehaviour.h"

#include <string>

namespace vesper {

class EnemyBattleCharacter;
class Image;
class Text;

/// The enemy's clock: a cursor that slides to the left end of a bar, and the seconds that are left. The cursor's icon
/// leans while the enemy is hastened, and shivers while it is slowed.
class ActionTimeline final : public AbstractUIBehaviour {
public:
    /// The lean, in degrees, and the seconds that it takes.
    static constexpr float angle = 15;
    static constexpr float transitionDuration = 0.2f;
    /// The shivers in a second, and their height.
    static constexpr float frequency = 8;
    static constexpr float amplitude = 2;

    const Ref<EnemyBattleCharacter>& enemy() const { return _enemy; }
    void setEnemy(Ref<EnemyBattleCharacter> enemy);
    /// There is an enemy, and its clock may run.
    bool isPlaying() const;

    void refresh();
    void resetIconAnimation();

    /// Rounded up to a tenth, so that it reads "0.0" only when the time has come.
    static std::string formatWaitTime(float seconds);
    /// Anchors `target` that far along its parent.
    static void applyWaitTime(Object& target, float normalizedTime);

    void fields(Fields& f) override;

private:
    void onEnable() override { startIconAnimation(); }
    void onStart() override { refresh(); }
    void onLateUpdate() override { refresh(); }

    void startIconAnimation();
    bool enemyHas(StatusEffectType type) const;
    void setIconHeight(float y);
    Routine coQuick();
    Routine coLean(bool accelerated, float from, float to);
    Routine coSlow();

    Ref<Text> _waitTimeText;
    Ref<Object> _enemyCursor;
    Ref<Object> _enemyCursorIcon;
    /// The part of the bar that the cursor has yet to cross.
    Ref<Image> _remaining;

    Ref<EnemyBattleCharacter> _enemy;
};

}  // namespace vesper
