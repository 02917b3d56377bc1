#pragma once

#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class DungeonData;
class ElementIcon;
class MissionDetailScrollView;
class QuestData;

/// The last look at a quest before setting out. It pays the motivation but saves nothing: the dungeon does, together
/// with the new run, so that the player never has one without the other.
class QuestDepartureDialog final : public AbstractFrameExclusionCommonDialog {
public:
    void setup(const DungeonData& dungeon, const QuestData& quest);
    using AbstractDialog::setup;
    const DungeonData& dungeon() const { return *_dungeon; }
    const QuestData& quest() const { return *_quest; }

    /// Refused, with the reason, for an empty party or too little motivation.
    void onClickDeparture();
    void onClickBattleDetail();
    /// Switches whether the quest's story is skipped. The opening's and the tutorials' cannot be.
    void onClickSkipEvent();

    void fields(Fields& f) override;

private:
    void refreshEventSkip();
    void refuseEmptyParty();
    void refuseUnmotivated();
    void depart();

    Ref<Text> _roundText, _motivationText, _bossLevelText;
    Ref<Object> _eventSkipRoot, _eventSkipMark;
    Ref<Object> _elementsRoot;
    TemplateOf<ElementIcon> _elementPrefab;
    Ref<MissionDetailScrollView> _missionView;
    Ref<Object> _completedIndicator;
    std::string _localePrefix;

    const DungeonData* _dungeon = nullptr;
    const QuestData* _quest = nullptr;
};

}  // namespace vesper
