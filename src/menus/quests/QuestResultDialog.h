#pragma once

#include "data/save/DungeonPlayStats.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class DungeonData;
class Gauge;
class MissionData;
class MissionDetailScrollView;
class QuestData;
class UIParts;

/// Closes a run, won or lost: pays its money and experience, stamps the missions it achieved, and saves.
///
/// The experience and the missions are each applied exactly once, whether their animation plays out or a tap skips it.
/// Nothing is saved before both are, so a game that dies in between replays the result and pays once. Only the owner's
/// action on OK leads on from here: the dialog is not closable.
class QuestResultDialog final : public AbstractCommonSimpleDialog {
public:
    struct Param {
        const DungeonData* dungeon = nullptr;
        const QuestData* quest = nullptr;
        /// The run reached its goal.
        bool completed = true;
        /// Before the medals' bonuses.
        uint32_t money = 0;
        uint32_t exp = 0;
        DungeonPlayStats stats;
    };

    /// Pays the money and the experience at once.
    void setup(Param param);
    using AbstractDialog::setup;
    const QuestData& quest() const { return *_param.quest; }

    /// Jumps to the level-up if there is one, and otherwise to the end.
    void skip();
    void onClickExternal() override;

    static void applyReward(const MissionData& mission);

    void fields(Fields& f) override;

private:
    struct LevelUpParam {
        uint32_t lastLevel;
        uint32_t currentLevel;
    };

    void onStart() override;
    void onOpened() override;

    void changeSkin(bool completed);
    void setupMissions();
    uint32_t showMoney();
    uint32_t showExp();
    void enableButtons(bool enabled);

    Routine coApply();
    Routine coApplyExp();
    Routine coMoveGauge(float value);
    void skipApplyExp();
    /// Null when there is no level-up, or it has been shown already.
    Ref<AbstractDialog> showLevelUpDialog();

    Routine coApplyQuestCompletion();
    void skipApplyQuestCompletion();
    bool isNewlyAchieved(const MissionData& mission) const;
    void completeMission(const MissionData& mission);
    void finishRun();

    Ref<Text> _name;
    Ref<Text> _money, _bonusMoney;
    Ref<Object> _bonusMoneyRoot;
    Ref<Gauge> _expGauge;
    Ref<Text> _gotExp, _gotBonusExp;
    Ref<Object> _gotBonusExpRoot;
    Ref<MissionDetailScrollView> _missionView;
    Ref<Object> _completedIndicator;
    std::vector<Ref<UIParts>> _completedSkin, _failedSkin;

    Param _param;
    std::optional<LevelUpParam> _levelUpParam;
    bool _fixedExp = false;
    bool _fixedQuestCompletion = false;
    bool _isFirstCompleted = false;
};

}  // namespace vesper
