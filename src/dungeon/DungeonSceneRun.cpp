/*
 * Chooses between a new run and a saved one, keeps the run's record up to date and answers
 * questions about progress. setupRun() resumes when the saved record still has its quest and
 * begins afresh otherwise; either way the quest, the dungeon and the record are settled before the
 * music is chosen. The player has to be set up beforehand, because saving reads its status.
 */
#include "app/services/AnalyticsUtil.h"
#include "battle/characters/PlayerBattleCharacter.h"
#include "data/runtime/DataManager.h"
#include "dungeon/DungeonScene.h"
#include "dungeon/stage/DungeonMusic.h"

// The dungeon scene's run: beginning, resuming and saving it, and what is asked about it.

namespace vesper {

// Built on first use and kept until the program ends, so scenes can share the object and point at
// it freely. The row comes first because the data is made from it.
const DungeonData& DungeonScene::emptyDungeon() {
    static const DungeonMasterData row;
    static const DungeonData dungeon(row);
    return dungeon;
}

const QuestData& DungeonScene::emptyQuest() {
    static const QuestMasterData row;
    static const QuestData quest(row);
    return quest;
}

void DungeonScene::setupRun() {
    // The record of a quest that is gone must not hand its progress and rewards to the one that was chosen.
    const std::shared_ptr<DungeonPlayData>& saved = dataManager().dungeonPlayData();
    if (const QuestData* savedQuest = saved ? saved->quest() : nullptr) {
        restoreRun(*savedQuest);
    } else {
        beginRun();
    }
    // Taken before play begins, so completing the quest during this run does not change the
    // answer. The ending uses it to decide whether the skip button stays.
    _completedOnStart = playData().questCompletions().isCompleted(_quest->key());
    _music->setQuestBGM(_quest->bgm().value_or(_dungeon->bgm()));
}

void DungeonScene::beginRun() {
    // A missing parameter, or a missing dungeon or quest in it, leaves the empty one from the
    // constructor in place.
    if (const std::shared_ptr<Param> chosen = param()) {
        if (chosen->dungeon) _dungeon = chosen->dungeon;
        if (chosen->quest) _quest = chosen->quest;
    }
    // Read before the reset, because the count is reported only after the new run has been saved.
    const uint32_t cardsDrawn = playData().stats().tarotCount();
    playData().stats().setTarotCount(0);

    _run->setQuestKey(_quest->key());
    dataManager().setDungeonPlayData(_run);
    saveDungeon(true);
    AnalyticsUtil::Tarot_CountOnReady(saturate<int>(cardsDrawn));
}

void DungeonScene::restoreRun(const QuestData& quest) {
    _quest = &quest;
    if (quest.dungeon()) _dungeon = quest.dungeon();
    setParam(std::make_shared<Param>(_dungeon, _quest));

    _run = dataManager().dungeonPlayData();
    _progressOnStart = _run->progress();
    // This second setup replaces the fresh one from onStart() with the saved status. The run then
    // takes the status the player holds afterwards.
    player()->setup(playData().createBattleSpec(), _run->status());
    _run->setStatus(player()->status());
}

void DungeonScene::saveDungeon(bool forced) {
    if (!forced && isOpeningOrTutorial()) return;
    _run->setStatus(player()->status());
    dataManager().save();
}

bool DungeonScene::isOpening() const {
    return _quest->isOpening();
}

bool DungeonScene::isTutorial() const {
    return _quest->isTutorial();
}

bool DungeonScene::isOpeningOrTutorial() const {
    return _quest->isOpeningOrTutorial();
}

uint32_t DungeonScene::progress() const {
    return _run->progress();
}

bool DungeonScene::hasRoundsLeft() const {
    return progress() < _quest->rounds().size();
}

// With 3 rounds and a progress of 2, round() is 3 and this is true while hasRoundsLeft() is too.
// At a progress of 3 no rounds are left, yet this stays true.
bool DungeonScene::isFinalRound() const {
    return round() >= _quest->rounds().size();
}

}  // namespace vesper
