#pragma once

#include "engine/scene/Template.h"

namespace vesper {

class DungeonCamera;
class DungeonScene;
class EnemyBattleCharacter;
class EnemyBattleCharacterSpec;
class FadeScreen;
class PlayerBattleCharacter;
class SpaceTimeTearing;
class Sprite;
class SpriteRenderer;
struct QuestRoundMasterData;

/// The scenery behind and in front of a stage's characters.
struct Backgrounds {
    Ref<Object> root;
    Ref<SpriteRenderer> background, foreground;

    /// Null for an empty or unknown name.
    static AssetPtr<Sprite> getBackgroundSprite(const std::string& name);
    /// A layer without a sprite is hidden.
    void setBackground(AssetPtr<Sprite> sprite) const;
    void setForeground(AssetPtr<Sprite> sprite) const;

    void fields(Fields& f);
};

/// The stage of the battles: its scenery and camera, the places on it, the player, and the enemy of the round.
/// The player walks to the right from one enemy to the next, so places are measured from the camera.
class BattleField {
public:
    explicit BattleField(DungeonScene& scene) : _scene(scene) {}

    /// Shows the quest's scenery, and has the camera follow the player.
    void setup();
    /// Shows or hides the scenery and the fighters. The tearing only ever goes off here.
    void setActive(bool active);

    const Ref<PlayerBattleCharacter>& player() const { return _player; }
    const Ref<EnemyBattleCharacter>& enemy() const { return _enemy; }
    const Ref<DungeonCamera>& camera() const { return _dungeonCamera; }
    const Backgrounds& backgrounds() const { return _backgrounds; }
    /// Darkens the scenery during an action.
    const Ref<FadeScreen>& fadeScreen() const { return _fadeScreen; }
    const Ref<SpaceTimeTearing>& tearing() const { return _tearing; }

    // In world units.

    float getCenterPositionX() const;
    float getBattleScreenWidth() const;
    float getEnemySpawnPositionX() const;
    /// Off the screen, where the next enemy waits.
    float getNextEnemySpawnPositionX() const;
    float getPlayerSpawnPositionX() const;
    float getPlayerExitPositionX() const;
    float getLeftSpawnPositionX() const;
    float getRightSpawnPositionX() const;
    float calcEncounterDistance() const;

    /// Brings the enemy of the current round, or puts the one that is there back in its place. A round that yields
    /// nobody counts as over.
    void spawnNext();
    Ref<EnemyBattleCharacter> spawnEnemy(std::shared_ptr<EnemyBattleCharacterSpec> spec, bool spawnToNext);
    /// Forgets the enemy, whose object lives on until it has fallen.
    Ref<EnemyBattleCharacter> releaseEnemy() { return std::exchange(_enemy, nullptr); }
    /// Moves on to the enemy's next form. Null after the last.
    std::shared_ptr<EnemyBattleCharacterSpec> advanceForm();
    /// The enemy has a further form.
    bool isSequence() const;

    /// The next enemy stands at its battle place from the start, and the player does not walk to it.
    bool skipSpawnEnemy() const { return _skipSpawnEnemy; }
    void setSkipSpawnEnemy(bool skip) { _skipSpawnEnemy = skip; }
    /// The player does not walk off after the last round.
    bool skipExit() const { return _skipExit; }
    void setSkipExit(bool skip) { _skipExit = skip; }

    void fields(Fields& f);

private:
    std::shared_ptr<EnemyBattleCharacterSpec> createNextEnemySpec();
    void relocateEnemy(bool spawnToNext);

    DungeonScene& _scene;
    Ref<DungeonCamera> _dungeonCamera;
    Ref<FadeScreen> _fadeScreen;
    Backgrounds _backgrounds;
    Ref<SpaceTimeTearing> _tearing;
    Ref<Object> _playerRoot, _enemyRoot;
    Ref<PlayerBattleCharacter> _player;
    TemplateOf<EnemyBattleCharacter> _enemyPrefab;

    Ref<EnemyBattleCharacter> _enemy;
    const QuestRoundMasterData* _currentRoundMaster = nullptr;
    bool _skipSpawnEnemy = false;
    bool _skipExit = false;
};

}  // namespace vesper
