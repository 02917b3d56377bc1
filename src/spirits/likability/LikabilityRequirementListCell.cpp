/*
 * Turns a spirit's likability rules into list rows with a title and a description. listFor reads
 * the rules from the master data and joins those about enemies by direction; a cell then asks its
 * row for the finished texts. Rows keep pointers into the master data, so that data must outlive
 * them.
 */
#include "spirits/likability/LikabilityRequirementListCell.h"

#include "assets/locale/LocaleDictionary.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"

namespace vesper {
namespace {

bool namesEnemy(const MagicLikabilityPointMasterData& rule) {
    return rule.type() == MagicLikabilityType::SpecifiedEnemyKill_Count;
}

// A rule whose targetKey matches no enemy gets an empty enemy name.
LocaleDictionary createLocaleDictionary(const MagicLikabilityPointMasterData& rule) {
    const LocaleReferenceData& names = dataManager().localeRef();
    const EnemyData* enemy = dataManager().enemies().find(rule.targetKey);
    return {{"name", names.getCharacterName(rule.magicType())},
            {"enemy", enemy ? enemy->name() : ""},
            {"targetMagic", names.getCharacterName(rule.targetMagic())}};
}

std::string replaceText(std::string_view key, const MagicLikabilityPointMasterData& rule) {
    const std::optional<std::string> text = dataManager().locale().getText(LocaleCategory::Information, key);
    return text ? StringExtension::formatByName(*text, createLocaleDictionary(rule)) : "-";
}

}  // namespace

std::vector<std::shared_ptr<LikabilityRequirement>> LikabilityRequirement::listFor(MagicType type) {
    const MagicData* magic = dataManager().magics().find(type);
    if (!magic) return {};

    std::vector<std::shared_ptr<LikabilityRequirement>> rows;
    for (const MagicLikabilityPointMasterData* rule : magic->likabilityPoint().children()) {
        const auto* texts = dataManager().localeRef().magicLikabilities.find(rule->type());
        if (!texts) continue;

        // Enemy rules with ratios 2, -1 and 3 make two rows: 2 and 3 share the first, -1 gets the
        // second. A rule of another type gets a row of its own. A ratio of 0 counts as disliked,
        // here as in isLiked.
        const auto group = std::ranges::find_if(rows, [&](const auto& row) {
            return namesEnemy(*rule) && namesEnemy(row->firstRule()) && row->isLiked() == (rule->ratio > 0);
        });
        if (group != rows.end()) {
            (*group)->add(*rule);
        } else {
            // The row keeps the texts of the rule that opens it; rules added later bring only
            // their enemy.
            rows.push_back(std::make_shared<LikabilityRequirement>(*rule, **texts));
        }
    }
    return rows;
}

std::string LikabilityRequirement::title() const {
    return replaceText(messages().summary, firstRule());
}

std::string LikabilityRequirement::description() const {
    std::string text = replaceText(messages().description, firstRule());
    if (!namesEnemy(firstRule())) return text;

    // This break and the one before the first name leave an empty line between the text and the
    // enemies.
    text += '\n';
    for (const MagicLikabilityPointMasterData* rule : _pointMasterDataList) {
        text += '\n' + replaceText("likability/specifiedenemykill_count/enemyName", *rule);
    }
    return text;
}

// The sign of the first rule speaks for the whole row, which holds because listFor groups only
// rules of the same direction.
const MagicLikabilityPointLocaleParam& LikabilityRequirement::messages() const {
    return isLiked() ? _pointLocaleMasterData->upMessages : _pointLocaleMasterData->downMessages;
}

void LikabilityRequirementListCell::fields(Fields& f) {
    AbstractCell::fields(f);
    f("title", _title);
    f("description", _description);
    f("likedSkin", _likedSkin);
    f("dislikedSkin", _dislikedSkin);
}

void LikabilityRequirementListCell::onSetup() {
    _title->setText(data()->title());
    _description->setText(data()->description());
    _likedSkin.setActive(data()->isLiked());
    _dislikedSkin.setActive(!data()->isLiked());
}

}  // namespace vesper
