#pragma once

#include "app/scenes/DungeonSceneParam.h"
#include "app/tasks/TaskQueue.h"
#include "battle/IBattleStage.h"
#include "dungeon/events/AbstractEventPlayerScene.h"
#include "dungeon/states/DungeonState.h"

namespace vesper {

class BattleActionQueue;
class BattleCommandView;
class BattleField;
class Button;
class DungeonMusic;
class DungeonUIRoot;
class EndingView;
class EnemyStatus;
class EventStage;
class FadeImage;
class Overlay;
class PlayerStatus;
class RunResults;
class SeamlessEvents;
class StaffView;
class StageEffects;
class StoryScrollView;
class SwitchingContent;
class TutorialGuide;

/// The scene in which a quest is played, from its first story event to its results.
///
/// It owns the screen, the state machine and the order of a frame. Each concern has a collaborator of its own, and
/// they reach one another through the scene. `docs/dungeon.md` follows a run through them.
class DungeonScene final : public AbstractEventPlayerSceneOf<DungeonSceneParam>, public IBattleStage {
public:
    using Param = DungeonSceneParam;
    using State = DungeonState;
    using AbstractState = AbstractDungeonState;

    struct Hud {
        Ref<PlayerStatus> playerStatus;
        Ref<EnemyStatus> enemyStatus;

        void fields(Fields& f);
    };

    /// The panel under the stage, and its pages.
    struct BottomView {
        /// Dims the panel while it takes no input.
        Ref<FadeImage> fadeScreen;
        Ref<SwitchingContent> content;
        Ref<BattleCommandView> commandView;
        Ref<StoryScrollView> storyView;
        Ref<StaffView> staffView;

        void fields(Fields& f);
    };

    DungeonScene();
    ~DungeonScene() override;

    /// Null in any other scene.
    static Ref<DungeonScene> current();

    // Collaborators

    BattleField& field() const { return *_field; }
    BattleActionQueue& actions() const { return *_actions; }
    StageEffects& effects() const { return *_effects; }
    DungeonMusic& music() const { return *_music; }
    RunResults& results() const { return *_results; }
    EventStage& eventStage() const { return *_eventStage; }
    SeamlessEvents& seamlessEvents() const { return *_seamlessEvents; }
    TutorialGuide& guide() const { return *_guide; }

    // The run. These still answer after the run record has been removed.

    const DungeonData& dungeon() const { return *_dungeon; }
    const QuestData& quest() const { return *_quest; }
    DungeonPlayData& run() const { return *_run; }
    bool isOpening() const;
    bool isTutorial() const;
    bool isOpeningOrTutorial() const override;
    /// The rounds that are over.
    uint32_t progress() const;
    /// The round being played, counted from 1.
    uint32_t round() const { return progress() + 1; }
    uint32_t progressOnStart() const { return _progressOnStart; }
    bool hasRoundsLeft() const;
    bool isFinalRound() const;
    bool completedOnStart() const { return _completedOnStart; }
    /// Unless forced, the opening and the tutorials are not saved: they begin again when they are interrupted.
    void saveDungeon(bool forced);

    // The battle

    Ref<PlayerBattleCharacter> player() const override;
    Ref<EnemyBattleCharacter> enemy() const override;
    bool isContinuingBattle() const override;
    bool isFinalBattle() const override;
    float getCenterPositionX() const override;
    /// The effects are loaded and the command view is ready.
    bool isBattlePrepared() const { return _preparedBattle; }

    // States and queues

    DungeonStateMachine& fsm() { return _fsm; }
    State state() const { return static_cast<State>(_fsm.currentKey()); }
    bool isEvent() const { return state() == State::Event; }
    /// Has the current state give way to a waiting seamless event, if there is one, and come back to `nextState`.
    bool nextSeamlessEvent(State nextState);
    State postponedState() const { return _postponedState; }
    void setPostponedState(State state) { _postponedState = state; }
    /// Walks, cut-ins and deaths.
    TaskQueue& taskQueue() { return _taskQueue; }
    /// The steps of a switch between story and battle, during which the states and the battle stand still.
    TaskQueue& transitionTaskQueue() { return _transitionTaskQueue; }

    // The screen

    Ref<DungeonUIRoot> uiRoot() const;
    const Hud& hud() const { return _hud; }
    const BottomView& bottomView() const { return _bottomView; }
    const Ref<Overlay>& overlay() const { return _overlay; }
    const Ref<FadeImage>& fullFadeScreen() const { return _fullFadeScreen; }
    const Ref<Button>& skipButton() const { return _skipButton; }
    const Ref<Button>& pauseButton() const { return _pauseButton; }
    const Ref<EndingView>& endingView() const { return _endingView; }
    bool isStoryViewActive() const;
    void hideHud();

    /// Whether the controls under the stage take taps; dialogs are not affected.
    bool isInteractable() const;
    void setInteractable(bool enabled, bool skipAnimation);
    using AbstractScene::setInteractable;
    bool canOperate() const { return state() == State::Operation && isInteractable(); }

    void onClickRun() override;
    void onClickUnion() override;
    void onClickCoolDown() override;
    void onClickPause() override;
    void onClickSkip();
    /// The player has tapped a spirit.
    void onEncourage() override;

    bool isSpiritWorld() const override;
    bool isFowardEventCharacter(const Ref<EventCharacter>& character) const override;
    std::optional<Side> getEventCharacterSide(const Ref<EventCharacter>& character) const override;
    std::optional<float> getEventCharacterPositionX(const Ref<EventCharacter>& character) const override;
    Ref<EventCharacter> getEventCharacter(EventCharacterType type) override;

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    Routine initialize() override;
    bool onBack() override;

    // Only for the battle, which knows the scene as its stage. The dungeon's own code asks the collaborators.
    void addEnemyActionTask(Ref<EnemyBattleCharacter> enemy) override;
    void onPlayerDamaged() override;
    void onPlayerReviving() override;
    Ref<AnimatorEffect> addEffect(std::optional<R::Effect> type, Ref<AbstractBattleCharacter> character) override;
    Ref<AnimatorUIEffect> addHpDamageEffect(AbstractBattleCharacter& character, const BattleActionResult& result,
                                            const DamageInformation& info) override;
    Ref<AnimatorUIEffect> addMpDamageEffect(AbstractBattleCharacter& character,
                                            const BattleActionResult& result) override;
    Ref<AnimatorUIEffect> addHpHealEffect(AbstractBattleCharacter& character,
                                          const BattleActionResult& result) override;
    Ref<AnimatorUIEffect> addMpHealEffect(AbstractBattleCharacter& character,
                                          const BattleActionResult& result) override;
    Ref<SimpleTextCutIn> addActionNameCutIn(const std::string& name) override;
    TaskPtr createFadeInTask() override;
    TaskPtr createFadeOutTask() override;
    TaskPtr createWaitForEffectDestructionTask() override;
    TaskPtr createUnionCutInTask(const AbstractUnion& battleUnion) override;
    TaskPtr createTearingTask() override;

    /// Stand in for a quest or a dungeon that the tables do not have.
    static const DungeonData& emptyDungeon();
    static const QuestData& emptyQuest();

    void setupRun();
    void beginRun();
    void restoreRun(const QuestData& quest);
    void setupUI();
    Routine coPrepareBattle();
    void operate(void (AbstractState::*handler)());
    void giveUp();

    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<Overlay> _overlay;
    Ref<FadeImage> _fullFadeScreen;
    Ref<Button> _skipButton, _pauseButton;
    Hud _hud;
    BottomView _bottomView;
    Ref<EndingView> _endingView;

    std::unique_ptr<BattleField> _field;
    std::unique_ptr<BattleActionQueue> _actions;
    std::unique_ptr<StageEffects> _effects;
    std::unique_ptr<DungeonMusic> _music;
    std::unique_ptr<RunResults> _results;
    std::unique_ptr<EventStage> _eventStage;
    std::unique_ptr<SeamlessEvents> _seamlessEvents;
    std::unique_ptr<TutorialGuide> _guide;

    const DungeonData* _dungeon;
    const QuestData* _quest;
    std::shared_ptr<DungeonPlayData> _run;
    bool _completedOnStart = false;
    uint32_t _progressOnStart = 0;
    bool _preparedBattle = false;

    DungeonStateMachine _fsm{*this};
    State _postponedState = State::None;
    TaskQueue _taskQueue, _transitionTaskQueue;
};

}  // namespace vesper
