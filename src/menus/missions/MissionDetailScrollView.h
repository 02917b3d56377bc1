#pragma once

#include "menus/missions/MissionIcon.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class QuestData;

/// A mission's row: its reward, its text, and the stamp that says it is done.
class MissionDetailCell final : public AbstractDataCell<const MissionData*>, public IUIBuilder {
public:
    /// Brings the stamp down, in unscaled time. It stays only if the mission is completed by the time it lands.
    void complete();
    bool isInTransition() const { return _isInTransition; }
    /// Also cuts a falling stamp short.
    void refresh() override;

    void buildUI() override { _missionIcon.build(); }
    void demolishUI() override { _missionIcon.demolish(); }

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onSetup() override;
    Routine coStamp();
    void onCompleted();

    MissionIcon::BuildParam _missionIcon;
    Ref<Text> _description;
    Ref<Object> _completedIndicator;
    float _stampDuration = 0.1f;
    /// How much larger than at rest the stamp begins.
    float _stampScale = 1.5f;
    float _canvasGroupAlpha = 1;

    bool _isInTransition = false;
    Vec2 _indicatorScale{1};
};

/// The missions of one quest.
class MissionDetailScrollView final : public AbstractScrollViewOf<const MissionData*, MissionDetailCell> {
public:
    /// Lists the quest's missions, or hides the list's whole section when it has none.
    void setup(const QuestData& quest);
    /// Pads the list with blank missions, to as many as a quest can have.
    void fillData();
    bool isStamping() const;

    void fields(Fields& f) override;

private:
    Ref<Object> _section;
};

}  // namespace vesper
