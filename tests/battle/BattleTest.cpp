/*
 * Builds the small battle that the battle tests share and turns its course into text. `begin`
 * loads the tables below, prepares the party and puts a `FakeStage`, a player and an enemy in
 * place; it has to run before the other helpers of the fixture. The stage notes effects, names and
 * numbers in `shown` instead of drawing them, and `run` drives a task to its end and joins those
 * notes. Thus a test can compare a whole turn with one string.
 */
#include "BattleTest.h"

#include "assets/R.h"
#include "ui/effects/AnimatorEffect.h"

#include <fmt/format.h>

namespace vesper {
namespace {

constexpr const char* systemTable = R"(
system:
  hitProbabilityExpression: (80 + $self) - $target
  criticalExpression: $luck
  playerDamageExpression: (2 * $power) - $defence
  accelCorrection: 200
  decelCorrection: 50
  randomRange:
    enemyDamage: {range1: 2}
    playerDamage: {range1: 1}
    playerHeal: {range1: 3}
    enemyPoisonDamage: {range1: 2}
    playerPoisonDamage: {range1: 1})";

constexpr const char* playerTable =
    "spec: {hpExpression: 200, defenceExpression: 4, agilityExpression: 10, reviveThreshold: 30}";

// The text ends with a line break at the outermost level, so a test's `script` can be appended as
// further lists.
constexpr const char* enemyTable = R"(
enemies: [{key: Frog, sprite: Enemy_Dustbunny}]
specs:
  - {key: Frog, level: 1, state: calm, branch: common, waitTime: {min: 3}, hp: {min: 1000},
     power: {min: 20}, defence: {min: 5}, agility: {min: 5}, luck: {min: 10}}
)";

// Gives each spirit the same figures at level 1, so that only the type tells them apart.
std::string magicTable() {
    std::string table = R"(
system:
  attackDamageExpression: ($power * $tension) - $defence
  healExpression: 2 * $power * $tension
  unionIncrement1: 1
  unionIncrement2: 3
  unionIncrement3: 6
  unionIncrement4: 10
specList:
)";
    for (const MagicType type : enumValues<MagicType>()) {
        if (type == MagicType::Invalid) continue;
        // Doubled braces print as single ones, which gives lines such as "- {typeString: Fire,
        // level: 1, power: {min: 10}, ...}".
        table += fmt::format("  - {{typeString: {}, level: 1, {}}}\n", enumName(type),
                             "power: {min: 10}, agility: {min: 15}, luck: {min: 10}, duration: {min: 6}");
    }
    return table;
}

}  // namespace

bool FakeStage::isContinuingBattle() const {
    // A destroyed character leaves its reference empty, so that is asked before `alive`.
    return currentPlayer && currentPlayer->alive() && currentEnemy && currentEnemy->alive();
}

Ref<AnimatorEffect> FakeStage::addEffect(std::optional<R::Effect> type, Ref<AbstractBattleCharacter> /*character*/) {
    if (!type) return nullptr;
    // The name is noted even when no effect is made. Callers that get null go on without waiting,
    // while a test that sets `makesEffects` has to call `onHit` and `onNext` on `lastEffect`
    // itself.
    shown.emplace_back(enumName(*type));
    if (!makesEffects) return nullptr;
    lastEffect = Object::create("Effect")->add<AnimatorEffect>();
    // It has no animators, and would end with its first update.
    lastEffect->setEnabled(false);
    return lastEffect;
}

Ref<SimpleTextCutIn> FakeStage::addActionNameCutIn(const std::string& name) {
    if (!name.empty()) shown.push_back(name);
    return nullptr;
}

Ref<AnimatorUIEffect> FakeStage::showNumber(AbstractBattleCharacter& character, const BattleActionResult& result,
                                            std::string_view sign, std::string_view unit) {
    // Whoever is not the current player counts as the enemy.
    const std::string who = &character == currentPlayer.get() ? "player " : "enemy ";
    // A critical 12 reads "enemy -12!". The unit brings its own space, as in "player -30 MP", and
    // a miss drops sign, value and unit.
    const std::string number = fmt::format("{}{}{}{}", sign, result.value(), result.critical() ? "!" : "", unit);
    shown.push_back(who + (result.hit() ? number : "miss"));
    return nullptr;
}

void BattleTest::begin(const Setup& setup) {
    // A test may begin more than once. A character may have left already, so its reference can be
    // empty.
    if (stage) {
        for (const Ref<Component>& old : {Ref<Component>(stage), Ref<Component>(player), Ref<Component>(enemy)}) {
            if (old) old->object().destroy();
        }
        // Destruction takes effect with a step, so the old objects are gone before the new ones
        // appear.
        step();
    }
    loadTables({{Table::System, systemTable},
                {Table::PlayerSpec, playerTable},
                {Table::MagicSpec, magicTable() + setup.magic},
                {Table::Enemy, enemyTable + setup.script},
                {Table::Tarot, setup.tarots}});
    for (const MagicType type : setup.party) playData().joinMagic(type);
    playData().magics().currentParty().setTypes(setup.party);
    dataManager().setDungeonPlayData(std::make_shared<DungeonPlayData>());
    // By now the tables, the party and the fresh dungeon data exist, but not the new stage or its
    // characters.
    if (setup.prepare) setup.prepare();

    stage = Object::create("Stage")->add<FakeStage>();
    stage->tutorial = true;
    // The stage is made current before the characters are created and set up.
    IBattleStage::setCurrent(stage);
    player = stage->currentPlayer = R::instantiate<PlayerBattleCharacter>("commons:PlayerBattleCharacter");
    player->setup(playData().createBattleSpec());
    spawnEnemy();
}

void BattleTest::spawnEnemy(bool isSpecialBoss) {
    if (enemy) enemy->object().destroy();
    // The key and the level must match the row in `enemyTable`.
    const auto spec = std::make_shared<EnemyBattleCharacterSpec>(dataManager().enemies().at("Frog"), 1);
    spec->setIsSpecialBoss(isSpecialBoss);
    enemy = stage->currentEnemy = R::instantiate<EnemyBattleCharacter>("commons:EnemyBattleCharacter");
    enemy->setup(spec);
    // Waits for what the enemy loads. A failed `ASSERT_TRUE` leaves only this function, and the
    // calling test goes on.
    ASSERT_TRUE(stepUntil([&] { return enemy->isInitialized(); }));
}

void BattleTest::draws(std::initializer_list<float> values) {
    // Leftovers mean that the code drew fewer numbers than the test expected, which would shift
    // the ones that follow.
    EXPECT_EQ(engine().random().scriptedDrawsLeft(), 0U) << "an earlier draw was never made";
    stage->tutorial = false;
    engine().random().script(values);
}

std::string BattleTest::run(const TaskPtr& task) {
    // Notes from before this call, such as those of `inflict`, do not appear in the result.
    stage->shown.clear();
    // The limit turns a task that waits forever into a failed check. The task must not be null.
    for (int frame = 0; frame < 1000 && !task->finished(); ++frame) {
        task->update();
        step();
    }
    EXPECT_TRUE(task->finished()) << "the task hangs";
    EXPECT_EQ(engine().random().scriptedDrawsLeft(), 0U) << "a draw was never made";
    return fmt::format("{}", fmt::join(stage->shown, ", "));
}

void BattleTest::charge(const std::vector<uint32_t>& tensions) {
    // Spirits beyond the end of the list keep their tension.
    for (size_t i = 0; i < tensions.size(); ++i) player->magics().at(i)->setTension(tensions[i]);
}

std::string BattleTest::cast(const std::vector<uint32_t>& tensions) {
    // The tensions are set first, so the task is created from them.
    charge(tensions);
    return run(player->createMagicTask());
}

void BattleTest::inflict(AbstractBattleCharacter& target, Status type, uint32_t value, float duration) {
    target.pushStatusEffect(statusParam(type, value, duration));
    run(target.createApplyNewStatusEffectsTask());
}

void BattleTest::startClocks() {
    // The array gives both pointers their common base type.
    for (AbstractBattleCharacter* character : std::array<AbstractBattleCharacter*, 2>{player.get(), enemy.get()}) {
        character->setIsPlaying(true);
        character->setIsWaiting(true);
    }
}

StatusEffectParam statusParam(StatusEffectType type, uint32_t value, float duration) {
    StatusEffectParam param;
    param.setType(type);
    param.value = value;
    param.duration = duration;
    return param;
}

std::string statusesOf(const AbstractBattleCharacter& character) {
    std::vector<std::string> names;
    for (const StatusEffectPtr& effect : character.statusEffects()) {
        names.push_back(fmt::format("{} {}", enumName(effect->type()), effect->value()));
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace vesper
