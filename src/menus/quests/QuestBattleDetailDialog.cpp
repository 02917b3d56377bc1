/*
 * Turns a quest's encounters and rounds into rows of enemies and shows each row in a cell.
 * listEnemies() builds the rows through createEnemyParam() and mergeInto(), and setup() hands the
 * scroll view pointers to them. The cells read through those pointers, so _rows has to stay
 * unchanged for as long as the view lists them.
 */
#include "menus/quests/QuestBattleDetailDialog.h"

#include "assets/R.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/base/UiUtil.h"

namespace vesper {
namespace {

/// Widens the levels of the row that lists this enemy already. False when there is none.
bool mergeInto(std::vector<QuestBattleDetailRow>& rows, const QuestBattleDetailCell::Enemy& enemy) {
    // Rows are matched by the enemy's data alone, so the same enemy at other levels counts as
    // listed.
    const auto listed = std::ranges::find(rows, enemy.data, [](const auto& row) { return row.enemy.data; });
    if (listed == rows.end()) return false;
    RandomLevelParam& levels = listed->enemy.levelParam;
    // A row for levels 3 to 5, merged with the same enemy at 4 to 8, becomes 3 to 8.
    levels.max = std::max(levels.getMax(), enemy.levelParam.getMax());
    levels.min = std::min(levels.min, enemy.levelParam.min);
    return true;
}

}  // namespace

void QuestBattleDetailCell::RangedText::set(uint32_t low, uint32_t high) const {
    // The number in `max` always stays visible and stands for both when the ends are equal: 7 and
    // 7 show "7", while 3 and 8 show both numbers with the sign.
    min->object().setActive(low != high);
    range->setActive(low != high);
    UiUtil::showNumber(*min, low);
    UiUtil::showNumber(*max, high);
}

void QuestBattleDetailCell::RangedText::fields(Fields& f) {
    f("min", min);
    f("max", max);
    f("range", range);
}

void QuestBattleDetailCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("thumbnail", _thumbnail);
    f("nameText", _nameText);
    f("elementIcon", _elementIcon);
    f("levelText", _levelText);
    f("moneyText", _moneyText);
    f("bossIndicator", _bossIndicator);
}

void QuestBattleDetailCell::onSetup() {
    const EnemyData& enemy = *data()->enemy.data;
    UiUtil::showSprite(*_thumbnail, R::Reference::EnemyThumbnail, enemy.thumbnail());
    _nameText->setText(enemy.name());
    _bossIndicator->setActive(data()->isBoss);

    if (enemy.element() == ElementType::None) {
        // buildUI() may have built an icon already, so it has to be taken away and not merely left
        // unset.
        _elementIcon.demolish();
    } else {
        _elementIcon.build()->setType(enemy.element());
    }

    const uint32_t lowest = data()->enemy.levelParam.getMin();
    const uint32_t highest = data()->enemy.levelParam.getMax();
    _levelText.set(lowest, highest);
    // The money range is taken at the two ends of the level range, which relies on money not
    // falling as the level rises.
    _moneyText.set(enemy.spec().getMoney(lowest), enemy.spec().getMoney(highest));
}

void QuestBattleDetailDialog::setup(const QuestData& data) {
    _data = &data;
    // Cleared first, because the view's pointers lead into the old _rows, which the next
    // assignment replaces. The pointers are taken only once the list is complete, since a growing
    // vector would move its rows.
    _scrollView->clear();
    _rows = listEnemies(data);
    for (const QuestBattleDetailRow& row : _rows) _scrollView->addData(&row);
    _emptyNotice->setActive(_rows.empty());
}

std::vector<QuestBattleDetailRow> QuestBattleDetailDialog::listEnemies(const QuestData& quest) {
    std::vector<QuestBattleDetailRow> rows;
    if (quest.hasRandomEncounter()) {
        for (const QuestEncounterMasterData* encounter : quest.encounters()) {
            const auto enemy = createEnemyParam(encounter->enemy, encounter->level);
            if (enemy && !mergeInto(rows, *enemy)) rows.push_back({*enemy, *enemy, false});
        }
    }
    for (const QuestRoundData* round : quest.rounds()) {
        const bool isBoss = round == quest.finalRound();
        const auto enemy = createEnemyParam(round->enemy(), round->level());
        // The last round skips the merge: rounds with enemies A, B and A give the rows A, B and a
        // boss row for A.
        if (!enemy || (!isBoss && mergeInto(rows, *enemy))) continue;
        const auto finalForm = createEnemyParam(round->finalMaster().enemy, round->finalMaster().level);
        if (finalForm) rows.push_back({*enemy, *finalForm, isBoss});
    }
    return rows;
}

std::optional<QuestBattleDetailCell::Enemy> QuestBattleDetailDialog::createEnemyParam(
    std::string_view key, const RandomLevelParam& levelParam) {
    const EnemyData* enemy = dataManager().enemies().find(key);
    if (!enemy) return std::nullopt;
    // mergeInto() widens a row's levels in place, so each row needs levels of its own, apart from
    // the quest's data.
    return QuestBattleDetailCell::Enemy{enemy, levelParam.copy()};
}

void QuestBattleDetailDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("scrollView", _scrollView);
    f("emptyNotice", _emptyNotice);
}

void QuestBattleDetailDialog::onStart() {
    AbstractDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/questBattleDetail/Title"));
}

}  // namespace vesper
