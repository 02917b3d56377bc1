/*
 * Holds the rules that tie rows together or make one column depend on another, which a plain list
 * of columns cannot express. checkTableRules runs one function for each area in turn, and each
 * fetches the rows it needs and reports on the row concerned. Where rows are grouped by key they
 * come from linkedRowsAt, so a blank key counts as the one above. Choices between rules are made
 * on enum values read through enumOf, and names that must exist go to require or requireFilled.
 */
#include "app/Definitions.h"
#include "assets/AbstractMasterData.h"
#include "bake/checks/TableRows.h"
#include "data/master/DataEnums.h"

#include <fmt/core.h>

namespace vesper::bake {
namespace {

/// As the game reads it.
template <class E>
E enumOf(const TableRow& row, std::string_view column) {
    // A blank or unknown name becomes E{}, the enumerator with the value 0, without a message.
    return enumFromName<E>(row.enumName(column)).value_or(E{});
}

void checkRounds(Bake& bake) {
    // Gathered before the rounds are read, since a random round only asks whether its quest has an
    // encounter that can be drawn. A weight that is blank or 0 does not count.
    std::set<std::string> withEncounters;
    for (const auto& [quest, row] : linkedRowsAt(bake, "Quest.encounters")) {
        if (row.number("weight") > 0) withEncounters.insert(quest);
    }
    std::set<std::string> withRounds;
    for (const auto& [quest, row] : linkedRowsAt(bake, "Quest.rounds")) {
        const bool isFirst = withRounds.insert(quest).second;
        if (row.flag("sequence") && isFirst) row.problem("sequence", "a further form needs a round above it");

        // A random round that is also a further form still has to name its enemy; only a plain
        // random round relies on the encounters.
        if (!row.flag("randomEncounter") || row.flag("sequence")) {
            row.requireFilled("enemy", "enemy");
        } else if (!withEncounters.contains(quest)) {
            row.problem("randomEncounter", fmt::format("{} has no encounter with a weight above 0", quest));
        }
    }
}

void checkMissions(Bake& bake) {
    std::map<std::string, uint32_t> counts;
    for (const auto& [quest, row] : linkedRowsAt(bake, "Quest.missions")) {
        if (++counts[quest] > Definitions::maxMissions)
            row.problem("key", fmt::format("{} has more than {} missions", quest, Definitions::maxMissions));
        if (enumOf<MissionRewardType>(row, "rewardString") == MissionRewardType::Present)
            row.requireFilled("present", "present");
    }
}

void checkBands(Bake& bake) {
    std::map<std::string, double> lastLevels;
    for (const auto& [enemy, row] : linkedRowsAt(bake, "Enemy.specs")) {
        const double level = row.number("level");
        // Levels must rise strictly within an enemy. With 1, 10, 5, 7 only the 5 is reported,
        // since 7 is compared with the 5 and not with the 10.
        if (lastLevels.contains(enemy) && level <= lastLevels[enemy])
            row.problem("level", fmt::format("the bands of {} must ascend", enemy));
        lastLevels[enemy] = level;
    }
    for (const TableRow& row : rowsAt(bake, "Enemy.enemies")) {
        // Each enemy with at least one band left an entry in lastLevels above, whatever its levels
        // were.
        if (!lastLevels.contains(row.text("key")))
            row.problem("key", fmt::format("{} has no level band in \"specs\"", row.text("key")));
    }
}

void checkActionGroups(Bake& bake) {
    for (const TableRow& row : rowsAt(bake, "Enemy.references")) {
        const bool isAction = enumOf<EnemyActionReferenceType>(row, "typeString") == EnemyActionReferenceType::Action;
        row.requireFilled("target", isAction ? "action" : "action group");
    }
}

bool asksAboutGroup(const TableRow& row) {
    const auto condition = enumOf<EnemyBranchConditionType>(row, "conditionTypeString");
    return condition == EnemyBranchConditionType::GroupOr || condition == EnemyBranchConditionType::GroupAnd;
}

/// Whether evaluating the branch group `from` can lead to evaluating `to`.
bool leadsTo(const std::vector<LinkedRow>& rows, const std::string& from, const std::string& to,
             std::set<std::string>& visited) {
    if (from == to) return true;
    // A group met before is already searched or being searched, so a loop that does not pass
    // through `to` ends here instead of recursing forever. If b asks c and c asks b, a search for
    // a returns false at the second b.
    if (!visited.insert(from).second) return false;
    return std::ranges::any_of(rows, [&](const LinkedRow& link) {
        return link.key == from && asksAboutGroup(link.row) && leadsTo(rows, link.row.text("reference"), to, visited);
    });
}

void checkBranches(Bake& bake) {
    const std::vector<LinkedRow> rows = linkedRowsAt(bake, "Enemy.branches");
    std::set<std::string> begun;
    for (const auto& [group, row] : rows) {
        if (begun.insert(group).second && row.flag("and")) row.problem("and", "there is no branch above to join");

        const auto type = enumOf<EnemyBranchType>(row, "typeString");
        // A row with "and" adds its condition to the branch above and needs no target of its own,
        // and neither does Break.
        if (!row.flag("and") && type != EnemyBranchType::Break)
            row.requireFilled("target", type == EnemyBranchType::Action ? "action" : "action group");

        const std::string reference = row.text("reference");
        if (asksAboutGroup(row)) {
            row.requireFilled("reference", "branch group");
            // Starts empty for each row, because the group to be found differs from one row's
            // search to another's.
            std::set<std::string> visited;
            if (leadsTo(rows, reference, group, visited))
                row.problem("reference", fmt::format("{} depends on itself", group));
        } else if (!reference.empty()) {
            row.require("reference", "action", reference);
        }
    }
}

/// The column without which a condition never holds; empty when it needs none.
std::string_view columnNeededBy(EnemyBranchConditionType condition) {
    using enum EnemyBranchConditionType;
    switch (condition) {
        case Invalid: return "conditionTypeString";
        case Probability: return "operand";
        case LastAction: return "reference";
        case EnemyHasStatusEffect:
        case PlayerHasStatusEffect: return "statusEffectTypeString";
        case EnemyHpRatio:
        case PlayerHpRatio:
        case PlayerMpRatio:
        case TotalActionCount:
        case TotalActionCountInState: return "conditionOperatorString";
        // GroupOr and GroupAnd end up here too, as checkBranches already demands their reference.
        default: return {};
    }
}

void checkConditions(Bake& bake) {
    for (const TableRow& row : rowsAt(bake, "Enemy.branches")) {
        const std::string_view column = columnNeededBy(enumOf<EnemyBranchConditionType>(row, "conditionTypeString"));
        // With "not", what never holds is a way to say "always".
        if (!column.empty() && row.text(column).empty() && !row.flag("not"))
            row.problem(column, fmt::format("the condition never holds without its \"{}\"", column));
    }
}

void checkStatusEffects(Bake& bake) {
    for (const TableRow& row : rowsAt(bake, "Enemy.actions.statusEffect")) {
        if (enumOf<StatusEffectType>(row, "typeString") == StatusEffectType::Invalid) continue;
        for (const char* column : {"duration", "probability"}) {
            // A blank reads as 0, so this covers a column left out as well as one that is 0 or
            // negative.
            if (row.number(column) <= 0) row.problem(column, fmt::format("the status effect needs a \"{}\"", column));
        }
    }
}

void checkSpeech(const std::string& event, const TableRow& row) {
    if (!row.text("title").empty()) row.require("title", "locale", "Name:" + row.text("title"));
    if (AbstractMasterData::isDebugText(row.text("text"))) return;
    for (const std::string& id : AbstractMasterData::splitValues(row.text("text"))) {
        // The event is part of the key, so the same id in two events names two different texts.
        row.require("text", "locale", "QuestEvent:" + AbstractMasterData::joinKeys({event, "Text", id}));
    }
}

void checkEvents(Bake& bake) {
    for (const auto& [event, row] : linkedRowsAt(bake, "QuestEvent.eventList")) {
        const auto type = enumOf<EventType>(row, "typeString");
        if (type == EventType::Speak) checkSpeech(event, row);
        if (type == EventType::Help) {
            // Help must have a path, and it names a help page; for the other types the path is
            // optional and names a picture.
            row.requireFilled("path", "help page");
        } else if (!row.text("path").empty()) {
            row.require("path", "sprite", row.text("path"));
        }
    }
}

}  // namespace

void checkTableRules(Bake& bake) {
    // The list compiles only while all the functions share one signature, since its type is
    // deduced from them.
    for (const auto check : {checkRounds, checkMissions, checkBands, checkActionGroups, checkBranches, checkConditions,
                             checkStatusEffects, checkEvents})
        check(bake);
}

}  // namespace vesper::bake
