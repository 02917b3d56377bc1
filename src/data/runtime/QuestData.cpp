/*
 * Assembles a quest from its rows and tells what it contains and how far the player has come with
 * it. Rows reach it through `add` in table order, which decides the round that a further form
 * joins. Dungeons, events and enemies are held as keys and looked up at each call, so they need
 * not exist yet when the quest is built.
 */
#include "data/runtime/QuestData.h"

#include "app/util/MathUtil.h"
#include "assets/locale/I18N.h"
#include "data/runtime/BattleCharacterSpec.h"
#include "data/runtime/DataManager.h"

namespace vesper {

void QuestRoundData::combine(QuestRoundMasterData& row) {
    // The old tail is linked before the tail moves. Adding B and C to A gives A, B, C with
    // `master()` still at A. In the other order the row would point to itself, and the walk in
    // `allEnemies` would not end.
    _finalMaster->next = &row;
    _finalMaster = &row;
}

std::string QuestData::name() const {
    return displayName(LocaleCategory::Quest, _master->name);
}

const DungeonData* QuestData::dungeon() const {
    return dataManager().dungeons().find(_master->dungeon);
}

const QuestEventData* QuestData::preEvent() const {
    return dataManager().events().find(_master->preEvent);
}

const QuestEventData* QuestData::postEvent() const {
    return dataManager().events().find(_master->postEvent);
}

bool QuestData::hasRandomEncounter() const {
    return std::ranges::any_of(rounds(), [](const QuestRoundData* round) { return round->master().randomEncounter; });
}

std::shared_ptr<EnemyBattleCharacterSpec> QuestData::createNextRandomEnemySpec() const {
    std::vector<float> weights;
    // The weights keep the order of `_encounters`, so the drawn position fits both lists. Weights
    // of 1 and 3 give the second encounter three times in four.
    for (const QuestEncounterMasterData* encounter : _encounters)
        weights.push_back(static_cast<float>(encounter->weight));
    const int drawn = MathUtil::nextTrialByWeight(weights);
    return drawn < 0 ? nullptr : _encounters[static_cast<size_t>(drawn)]->createEnemySpec();
}

std::vector<const EnemyData*> QuestData::allEnemies() const {
    std::vector<const EnemyData*> enemies;
    const auto meet = [&](const std::string& key) {
        if (const EnemyData* enemy = dataManager().enemies().find(key)) enemies.push_back(enemy);
    };
    // Encounters matter only if some round draws from them, and they are listed once however many
    // rounds do.
    if (hasRandomEncounter()) {
        for (const QuestEncounterMasterData* encounter : _encounters) meet(encounter->enemy);
    }
    for (const QuestRoundData* round : rounds()) {
        // Such a round takes its enemy from the encounters, which are already listed.
        if (round->master().randomEncounter) continue;
        for (const QuestRoundMasterData* form = &round->master(); form; form = form->next) meet(form->enemy);
    }
    return enemies;
}

bool QuestData::completedMissions() const {
    const auto isSettled = [](const MissionData& mission) {
        return mission.type() == MissionType::None || mission.completed();
    };
    // `all_of` is true for an empty list, hence the separate test.
    return !_missions.empty() && std::ranges::all_of(_missions, isSettled);
}

bool QuestData::appeared() const {
    if (type() == QuestType::Debug) return false;
    if (isOpening()) return true;
    // Until the tutorial is finished this hides normal quests, even those whose trigger has been
    // reached.
    if (type() == QuestType::Normal && !playData().tutorial().finished) return false;
    // A completed quest stays visible whatever its trigger says.
    return completed() || playData().hasReached(_master->trigger);
}

bool QuestData::completed() const {
    return playData().questCompletions().isCompleted(key());
}

bool QuestData::enabledCurrentLanguage() const {
    return isEnableRegion(I18N::toLanguageCode(I18N::applicationLanguage()));
}

bool QuestData::isEnableRegion(std::string_view langCode) const {
    const std::vector<std::string> codes = _master->regionLanguageCodes();
    // A row without language codes is open to every language.
    return codes.empty() || std::ranges::count(codes, langCode) > 0;
}

void QuestData::add(QuestRoundMasterData& row) {
    if (!row.sequence) {
        // The inner `add` is the base class's, which lists the round as a child. The round has its
        // own allocation, so its address holds when `_rounds` grows.
        add(*_rounds.emplace_back(std::make_unique<QuestRoundData>(row)));
    } else if (!_rounds.empty()) {
        _rounds.back()->combine(row);
    }
}

void QuestData::clear() {
    // The base list points at the rounds, so it is emptied before they are destroyed.
    AbstractGroupData::clear();
    _rounds.clear();
    _encounters.clear();
    _missions.clear();
}

}  // namespace vesper
