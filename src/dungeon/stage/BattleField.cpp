/*
 * Sets up the battle stage and brings an enemy onto it for each round. Positions are worked out
 * from the camera's centre at the moment of the call, so they shift as the camera moves.
 * `spawnNext` turns the scene's progress into a round, the round into a spec and the spec into an
 * enemy, skipping rounds that give none. The round's master data is kept, since the later forms of
 * the enemy are reached through it.
 */
#include "dungeon/stage/BattleField.h"

#include "app/util/WidgetExtensions.h"
#include "assets/R.h"
#include "assets/loading/ResourceManager.h"
#include "battle/characters/EnemyBattleCharacter.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/BattleCharacterSpec.h"
#include "data/runtime/DungeonData.h"
#include "data/save/DungeonPlayData.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/stage/DungeonCamera.h"
#include "dungeon/stage/SpaceTimeTearing.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/effects/AbstractFadeObject.h"

namespace vesper {
namespace {

/// A wider screen shows more scenery, but the fight keeps to this shape.
constexpr float widestAspect = 0.5625f;

// From the centre, in widths of the screen.
constexpr float nextEnemyDistance = 1.3f;
// The edge of the battle's width is half a width from the centre, so this lies a quarter of a
// width beyond it.
constexpr float exitDistance = 0.75f;

void showLayer(SpriteRenderer& layer, AssetPtr<Sprite> sprite) {
    // The test must come before the move on the next line, which leaves the pointer empty.
    layer.setEnabled(sprite != nullptr);
    layer.setSprite(std::move(sprite));
}

// The quest's name wins over the dungeon's. When both are empty no sprite is found, and the layer
// is hidden.
AssetPtr<Sprite> scenerySprite(const std::string& ofQuest, const std::string& ofDungeon) {
    return Backgrounds::getBackgroundSprite(ofQuest.empty() ? ofDungeon : ofQuest);
}

}  // namespace

AssetPtr<Sprite> Backgrounds::getBackgroundSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    return ResourceManager::instance()->load<Sprite>(R::getBackgroundSpritePath(name), false);
}

void Backgrounds::setBackground(AssetPtr<Sprite> sprite) const {
    showLayer(*background, std::move(sprite));
}

void Backgrounds::setForeground(AssetPtr<Sprite> sprite) const {
    showLayer(*foreground, std::move(sprite));
}

void Backgrounds::fields(Fields& f) {
    f("root", root);
    f("background", background);
    f("foreground", foreground);
}

void BattleField::fields(Fields& f) {
    f("camera", _dungeonCamera);
    f("fadeScreen", _fadeScreen);
    f("backgrounds", _backgrounds);
    f("tearing", _tearing);
    f("playerRoot", _playerRoot);
    f("enemyRoot", _enemyRoot);
    f("playerBattleCharacter", _player);
    f("enemyPrefab", _enemyPrefab);
}

void BattleField::setup() {
    _dungeonCamera->setTarget(_player->cameraLookTarget());
    _backgrounds.setBackground(scenerySprite(_scene.quest().background(), _scene.dungeon().background()));
    _backgrounds.setForeground(scenerySprite(_scene.quest().foreground(), _scene.dungeon().foreground()));
    _fadeScreen->object().setActive(true);
    // The fade begins from its start colour, whatever colour it had before.
    _fadeScreen->setCurrentColor(_fadeScreen->startColor());
}

void BattleField::setActive(bool active) {
    for (const Ref<Object>& root : {_backgrounds.root, _playerRoot, _enemyRoot}) root->setActive(active);
    if (!active) _tearing->object().setActive(false);
}

float BattleField::getCenterPositionX() const {
    return _scene.mainCamera()->viewportToWorldPoint({0.5f, 0}).x;
}

// Twice the orthographic size is the height in view. With a size of 10 and an aspect of 1, the
// width is 2 * 10 * 0.5625 = 11.25 instead of 20; a narrower screen than the limit gives its real
// width.
float BattleField::getBattleScreenWidth() const {
    const Camera& camera = *_scene.mainCamera();
    if (camera.aspect() > widestAspect) return 2 * camera.orthographicSize() * widestAspect;
    return 2 * CameraExtension::calcOrthographicWidthHalf(camera);
}

float BattleField::getEnemySpawnPositionX() const {
    return getRightSpawnPositionX();
}

// With a battle width of 11.25, the enemy waits 14.625 to the right of the centre.
float BattleField::getNextEnemySpawnPositionX() const {
    return getCenterPositionX() + nextEnemyDistance * getBattleScreenWidth();
}

// The root's x is taken as an offset from the centre of the screen: with the centre at 20 and the
// root at -3, the place is 17. The roots must therefore not move along with the camera.
float BattleField::getPlayerSpawnPositionX() const {
    return getCenterPositionX() + _playerRoot->transform().position().x;
}

float BattleField::getPlayerExitPositionX() const {
    return getCenterPositionX() + exitDistance * getBattleScreenWidth();
}

// The enemy's place mirrored at the centre, not the player's own place.
float BattleField::getLeftSpawnPositionX() const {
    return getCenterPositionX() - _enemyRoot->transform().position().x;
}

float BattleField::getRightSpawnPositionX() const {
    return getCenterPositionX() + _enemyRoot->transform().position().x;
}

// Both places are offsets from the same centre, so the centre drops out of the difference.
float BattleField::calcEncounterDistance() const {
    return _enemyRoot->transform().position().x - _playerRoot->transform().position().x;
}

void BattleField::spawnNext() {
    // An enemy that is still there is just moved; neither the progress nor its spec changes.
    if (_enemy) return relocateEnemy(!_skipSpawnEnemy);

    // Whether rounds are left is asked first, because the progress is used as an index into them.
    // If round 1 yields nobody, the progress becomes 2 and that round is tried; when the rounds
    // run out, `_enemy` stays null.
    while (_scene.hasRoundsLeft() && !spawnEnemy(createNextEnemySpec(), !_skipSpawnEnemy)) {
        _scene.run().setProgress(_scene.progress() + 1);
    }
    // The enemy of the very first round appears without the entering animation.
    if (_enemy && _scene.progress() != 0) _enemy->setUniqueAnimationTrigger(Character::Trigger::toEnter);
}

std::shared_ptr<EnemyBattleCharacterSpec> BattleField::createNextEnemySpec() {
    const QuestData& quest = _scene.quest();
    // This is stored even for a random encounter, so `advanceForm` and `isSequence` go by the
    // round's chain there too.
    _currentRoundMaster = &quest.rounds()[_scene.progress()]->master();
    if (_currentRoundMaster->randomEncounter) return quest.createNextRandomEnemySpec();
    return EnemyBattleCharacterSpec::create(*_currentRoundMaster);
}

Ref<EnemyBattleCharacter> BattleField::spawnEnemy(std::shared_ptr<EnemyBattleCharacterSpec> spec, bool spawnToNext) {
    if (!spec) return nullptr;
    // With an enemy already on the stage the new spec is dropped, and that enemy is moved and
    // returned. Call `releaseEnemy` first to get a new one.
    if (!_enemy) {
        _enemy = _enemyPrefab.instantiate(_enemyRoot);
        _enemy->setup(std::move(spec), nullptr);
    }
    relocateEnemy(spawnToNext);
    return _enemy;
}

void BattleField::relocateEnemy(bool spawnToNext) {
    const float x = spawnToNext ? getNextEnemySpawnPositionX() : getEnemySpawnPositionX();
    // The height is kept, and just the place along the walk changes.
    _enemy->transform().setPosition({x, _enemy->transform().position().y});
}

std::shared_ptr<EnemyBattleCharacterSpec> BattleField::advanceForm() {
    // For a chain of two forms, the first call gives the second form and the next call gives null.
    // From then on the pointer is null, so further calls give null as well, until a new round sets
    // it. The enemy on the stage is not touched here.
    if (_currentRoundMaster) _currentRoundMaster = _currentRoundMaster->next;
    return _currentRoundMaster ? EnemyBattleCharacterSpec::create(*_currentRoundMaster) : nullptr;
}

bool BattleField::isSequence() const {
    // This looks ahead without moving on, so it can be asked before `advanceForm`.
    return _currentRoundMaster && _currentRoundMaster->next;
}

}  // namespace vesper
