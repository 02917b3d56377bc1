#pragma once

#include "battle/view/ElementIcon.h"
#include "data/master/Params.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class EnemyData;
class QuestData;

/// A row of the battle detail.
struct QuestBattleDetailRow {
    struct Enemy {
        const EnemyData* data;
        RandomLevelParam levelParam;
    };

    /// With every level at which the quest brings it.
    Enemy enemy;
    /// Not shown, so that a second form stays a surprise.
    Enemy finalForm;
    bool isBoss;
};

/// An enemy of a quest, with the levels it comes at and the money it leaves.
class QuestBattleDetailCell final : public AbstractDataCell<const QuestBattleDetailRow*>, public IUIBuilder {
public:
    using Data = QuestBattleDetailRow;
    using Enemy = Data::Enemy;

    /// Two numbers with a sign between them, or one.
    struct RangedText {
        Ref<Text> min, max;
        Ref<Object> range;

        /// Equal ends show as one number.
        void set(uint32_t low, uint32_t high) const;
        void fields(Fields& f);
    };

    void buildUI() override { _elementIcon.build(); }
    void demolishUI() override { _elementIcon.demolish(); }

    void fields(Fields& f) override;

private:
    void onSetup() override;

    Ref<Image> _thumbnail;
    Ref<Text> _nameText;
    ElementIcon::BuildParam _elementIcon;
    RangedText _levelText, _moneyText;
    Ref<Object> _bossIndicator;
};

class QuestBattleDetailScrollView final
    : public AbstractScrollViewOf<const QuestBattleDetailRow*, QuestBattleDetailCell> {};

/// Everyone who can be met in a quest.
class QuestBattleDetailDialog final : public AbstractCommonDialog {
public:
    void setup(const QuestData& data);
    using AbstractDialog::setup;
    const QuestData& data() const { return *_data; }

    /// The random encounters and then the rounds, each enemy once; but the last round always has a row of its own.
    static std::vector<QuestBattleDetailRow> listEnemies(const QuestData& quest);
    /// Nothing for an unknown enemy.
    static std::optional<QuestBattleDetailCell::Enemy> createEnemyParam(std::string_view key,
                                                                        const RandomLevelParam& levelParam);

    void fields(Fields& f) override;

private:
    void onStart() override;

    Ref<QuestBattleDetailScrollView> _scrollView;
    /// Shown for a quest that is all story.
    Ref<Object> _emptyNotice;
    const QuestData* _data = nullptr;
    std::vector<QuestBattleDetailRow> _rows;
};

}  // namespace vesper
