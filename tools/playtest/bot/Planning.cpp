/*
 * Chooses what to do between quests: which quest to enter, whom to take along and which present to
 * give. Quests come from a scan of the data manager, where the first match wins. A party is found
 * by scoring every enabled magic against a weighted list of the quest's enemies and keeping the
 * best. Gifts start from the least befriended spirit of the current party, so the answers change
 * as the play data does.
 */
#include "playtest/bot/Planning.h"

#include "app/Definitions.h"
#include "battle/BattleUtil.h"
#include "data/runtime/DataManager.h"
#include "playtest/Script.h"
#include "spirits/presents/PresentTrade.h"

namespace vesper::planning {
namespace {

/// Each form of the last enemy counts for this many others.
constexpr std::size_t weightOfBoss = 4;

std::vector<const EnemyData*> weightedEnemies(const QuestData& quest) {
    std::vector<const EnemyData*> enemies = quest.allEnemies();
    // The final enemy is a chain of forms, each linked by next. Every form found gets three extra
    // copies, so one that is already listed once weighs 4 in the sum of worth. A quest without a
    // final round adds nothing.
    for (const auto* form = quest.finalRound() ? &quest.finalRound()->master() : nullptr; form; form = form->next) {
        if (const EnemyData* boss = dataManager().enemies().find(form->enemy)) {
            enemies.insert(enemies.end(), weightOfBoss - 1, boss);
        }
    }
    return enemies;
}

uint32_t worthAgainst(const MagicLocalData& spirit, const std::vector<const EnemyData*>& enemies) {
    // The maximum puts a healer ahead of any attacker, whatever the enemies are, while other
    // magics that do not attack sink to 0.
    if (spirit.type() == MagicType::Heal) return UINT32_MAX;
    if (!MagicTypeExtension::isAttack(spirit.type())) return 0;

    const uint32_t power = spirit.magicData()->spec().getPower(spirit.likabilityLevel());
    const ElementType element = MagicTypeExtension::getElement(spirit.type());
    uint32_t worth = 0;
    for (const EnemyData* enemy : enemies) {
        const ElementRelation relation = ElementTypeExtension::getRelation(element, enemy->element());
        worth += BattleUtil::modifyActionEffectValue(power, false, relation, nullptr, 1);
    }
    return worth;
}

/// Null for an empty party.
const MagicLocalData* weakestInParty() {
    const MagicLocalData* weakest = nullptr;
    for (const MagicType type : playData().magics().currentParty().types()) {
        const MagicLocalData* spirit = playData().getMagic(type);
        if (spirit && (!weakest || spirit->likabilityLevel() < weakest->likabilityLevel())) weakest = spirit;
    }
    return weakest;
}

}  // namespace

const QuestData& finalQuest() {
    for (const auto& [key, quest] : dataManager().quests()) {
        if (quest.postEvent() && quest.postEvent()->hasEnding()) return quest;
    }
    throw PlaytestFailure("no quest leads to the ending");
}

const QuestData* nextQuest() {
    for (const auto& [key, quest] : dataManager().quests()) {
        if (quest.appeared() && quest.enabledCurrentLanguage() && !quest.completed()) return &quest;
    }
    return nullptr;
}

std::vector<MagicType> partyFor(const QuestData& quest) {
    const std::vector<const EnemyData*> enemies = weightedEnemies(quest);
    std::vector<MagicType> party = playData().magics().enabledMagicTypes();
    // Sorts from best to worst. The type is part of the key, so equal worth still gives a fixed
    // order.
    std::ranges::sort(party, std::greater(), [&enemies](MagicType type) {
        return std::pair(worthAgainst(*playData().getMagic(type), enemies), type);
    });
    // The min matters with few magics: a bare resize would pad the party with default types.
    party.resize(std::min<std::size_t>(party.size(), Definitions::maxPartyMembers));
    return party;
}

std::optional<Gift> nextGift() {
    const MagicLocalData* weakest = weakestInParty();
    if (!weakest) return std::nullopt;

    std::optional<Gift> purchase;
    for (const auto& [key, present] : dataManager().presents()) {
        const MagicType admirer = present.master().effectiveTarget();
        const MagicLocalData* spirit = admirer == MagicType::Invalid ? weakest : playData().getMagic(admirer);
        if (present.master().skipAds || !spirit || !PresentTrade::canReceive(*spirit)) continue;
        // A present in hand ends the search at once, even if a purchase was noted earlier.
        // Purchases only overwrite each other, so the last one that qualifies is returned.
        if (PresentTrade::heldCount(present) > 0) return Gift{&present, spirit->type()};

        const bool isNeeded = admirer == weakest->type() && weakest->likabilityLevel() < playData().level();
        if (isNeeded && PresentTrade::canGenerate(present)) purchase = {&present, admirer};
    }
    return purchase;
}

}  // namespace vesper::planning
