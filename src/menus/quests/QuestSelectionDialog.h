#pragma once

#include "ui/base/UiUtil.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractSavingScrollView.h"

namespace vesper {

class DungeonData;
class ElementIcon;
class MissionIcon;
class QuestData;

/// A quest at a glance: its cost, the elements of its enemies and the rewards of its missions.
class QuestSelectionCell final : public AbstractFrameExclusionDataCell<const QuestData*> {
public:
    using Skin = SkinParts;

    void refresh() override;
    void changeSkin(bool boss);
    void toNormalSkin() { changeSkin(false); }
    void toBossSkin() { changeSkin(true); }

    void fields(Fields& f) override;

private:
    void refreshMissions();

    Ref<Object> _newIndicator;
    Ref<Text> _nameText, _motivationText;
    Ref<Object> _elementsRoot;
    TemplateOf<ElementIcon> _elementPrefab;
    Ref<Object> _missionsRoot;
    TemplateOf<MissionIcon> _missionPrefab;
    Skin _normalSkin, _bossSkin;
};

class QuestSelectionScrollView final : public AbstractSavingScrollView<const QuestData*, QuestSelectionCell> {};

/// The quests that a dungeon offers. Choosing one leads to its departure.
class QuestSelectionDialog final : public AbstractFrameExclusionCommonDialog {
public:
    void setup(const DungeonData& data);
    using AbstractDialog::setup;
    const DungeonData& data() const { return *_data; }

    void fields(Fields& f) override;

private:
    void onWake() override;
    void openDeparture(const Ref<QuestSelectionCell>& cell);

    Ref<QuestSelectionScrollView> _questSelectionView;
    const DungeonData* _data = nullptr;
};

}  // namespace vesper
