/*
 * Checks table columns from lists: each Columns entry names a path, some columns and a subject,
 * and cellsOf turns a list of entries into one Cell for each column of each row. checkTableColumns
 * first provides keys and reference tables as catalogues, and then walks the other lists, each
 * with its own rule: filled in, found in a catalogue, present among the texts, or a formula that
 * can be evaluated. What the subject means depends on the list it stands in. A new column that
 * fits one of these rules needs only an entry in that list.
 */
#include "assets/AbstractMasterData.h"
#include "bake/checks/TableRows.h"
#include "data/runtime/Formula.h"

#include <fmt/core.h>

namespace vesper::bake {
namespace {

/// Some columns of the rows at a path, and what they have to do with.
struct Columns {
    // A path as rowsAt takes it: the table, then the names to descend through. One that leads
    // nowhere gives no rows, so a misspelt path checks nothing.
    std::string_view rows;
    // Each name makes a cell of its own, so two columns in one entry are both checked and reported
    // separately; they are not alternatives.
    std::vector<std::string_view> names;
    // Left empty in the lists whose rule needs no catalogue, category or variables: inherited and
    // needed.
    std::string_view subject = {};
};

// clang-format off

/// Keys that each row has for itself. The subject is the catalogue they make up.
const Columns uniqueKeys[] = {
    {"Quest.dungeons", {"key"}, "dungeon"},
    {"Quest.quests", {"key"}, "quest"},
    {"Enemy.enemies", {"key"}, "enemy"},
    {"Present.presents", {"key"}, "present"},
    {"MagicSpec.unionList", {"key"}, "union"},
    {"IAP.medals", {"productKey"}, "medal"},
    {"Notice.helps", {"key"}, "help page"},
};

/// Keys that several rows share.
const Columns groupKeys[] = {
    {"Enemy.actions", {"key"}, "action"},
    {"Enemy.references", {"key"}, "action group"},
    {"Enemy.branches", {"key"}, "branch group"},
    {"QuestEvent.eventList", {"key"}, "event"},
};

/// Columns that a row can take from the row above, which the first row therefore needs.
const Columns inherited[] = {
    {"Quest.missions", {"key"}},
    {"Quest.rounds", {"key"}},
    {"Quest.encounters", {"key"}},
    {"Enemy.specs", {"key"}},
    {"Enemy.actions", {"key"}},
    {"Enemy.references", {"key"}},
    {"Enemy.branches", {"key"}},
    {"QuestEvent.eventList", {"key"}},
    {"QuestEvent.seamlessEventList", {"quest"}},
    {"MagicSpec.specList", {"typeString"}},
    {"MagicSpec.profileList", {"typeString"}},
    {"Tarot.tarotSpecs", {"typeString"}},
    {"Ending.staffList", {"typeString"}},
};

/// Columns without which a row would be passed over.
const Columns needed[] = {
    {"MagicSpec.magicList", {"typeString"}},
    {"MagicSpec.likabilityPointList", {"magicTypeString", "typeString"}},
    {"Tarot.tarots", {"typeString"}},
    {"Quest.encounters", {"enemy"}},
    {"System.system", {"hitProbabilityExpression", "criticalExpression", "playerDamageExpression"}},
    {"MagicSpec.system", {"attackDamageExpression", "healExpression", "poisonDamageExpression", "absorbExpression"}},
};

/// The subject is the catalogue: one of those above, the pictures, or a reference table.
const Columns references[] = {
    {"Quest.dungeons", {"link"}, "dungeon"},
    {"Quest.dungeons", {"background", "foreground"}, "sprite"},
    {"Quest.quests", {"dungeon"}, "dungeon"},
    {"Quest.quests", {"trigger"}, "quest"},
    {"Quest.quests", {"preEvent", "postEvent"}, "event"},
    {"Quest.quests", {"background", "foreground"}, "sprite"},
    {"Quest.missions", {"key"}, "quest"},
    {"Quest.rounds", {"key"}, "quest"},
    {"Quest.encounters", {"key"}, "quest"},
    {"Quest.encounters", {"enemy"}, "enemy"},
    {"Enemy.enemies", {"sprite"}, "sprite"},
    {"Enemy.enemies", {"thumbnail"}, "EnemyThumbnailReference"},
    {"Enemy.specs", {"key"}, "enemy"},
    {"Enemy.specs", {"state"}, "action group"},
    {"Enemy.specs", {"branch"}, "branch group"},
    {"EventCharacter.elements", {"sprite"}, "sprite"},
    {"QuestEvent.seamlessEventList", {"quest"}, "quest"},
    {"QuestEvent.seamlessEventList", {"eventKey"}, "event"},
    {"MagicSpec.unionLocaleList", {"questKey"}, "quest"},
    {"MagicSpec.likabilityPointList", {"targetKey"}, "enemy"},
    {"Present.presents", {"sprite"}, "PresentSpriteReference"},
    {"Tarot.tarots", {"sprite"}, "sprite"},
    {"Tarot.tarots", {"thumbnail"}, "TarotThumbnailReference"},
    {"Progress.eventList", {"quest"}, "quest"},
    {"Progress.eventList", {"path"}, "sprite"},
    {"Progress.conversationList", {"quest"}, "quest"},
    {"Progress.fortuneLocaleList", {"quest"}, "quest"},
    {"Ending.ending", {"illusts"}, "sprite"},
    {"IAP.medals", {"sprite"}, "MedalSpriteReference"},
    {"Notice.infomations", {"sprite"}, "NoticeSpriteReference"},
    {"Notice.helps", {"sprite"}, "NoticeSpriteReference"},
};

/// The subject is the category of the texts.
const Columns texts[] = {
    {"Quest.dungeons", {"name"}, "Quest"},
    {"Quest.quests", {"name"}, "Quest"},
    {"Quest.missionLocales", {"locale"}, "Information"},
    {"Enemy.enemies", {"name"}, "Name"},
    {"Enemy.actions", {"name"}, "Name"},
    {"System.costumelocales", {"name"}, "Name"},
    {"System.costumelocales", {"description"}, "Information"},
    {"PlayerSpec.commentList", {"comment"}, "Profile"},
    {"MagicSpec.magicList", {"descriptionKey"}, "Information"},
    {"MagicSpec.profileList", {"comment"}, "Profile"},
    {"MagicSpec.profileList.likes", {"first", "second", "third"}, "Profile"},
    {"MagicSpec.profileList.dislikes", {"first", "second", "third"}, "Profile"},
    {"MagicSpec.unionList", {"name"}, "Name"},
    {"MagicSpec.unionList", {"descriptionKey"}, "Information"},
    {"MagicSpec.likabilityPointLocaleList.upMessages", {"summary", "description"}, "Information"},
    {"MagicSpec.likabilityPointLocaleList.downMessages", {"summary", "description"}, "Information"},
    {"EventCharacter.elements", {"name"}, "Name"},
    // The question before a sale names a present by its key.
    {"Present.presents", {"name", "key"}, "Name"},
    {"Present.presents", {"description"}, "Information"},
    {"Tarot.tarots", {"name"}, "Name"},
    {"Tarot.tarots", {"message"}, "Information"},
    {"Progress.tutorialConversation", {"text"}, "Conversation"},
    {"Progress.conversationList", {"text"}, "Conversation"},
    {"Progress.fortuneLocaleList", {"text"}, "Conversation"},
    {"Ending.staffList", {"title", "parts", "company", "post", "name"}, "Staff"},
    {"IAP.medals", {"myStatusDescription"}, "Information"},
    {"Notice.infomations", {"title", "description"}, "Notice"},
    {"Notice.helps", {"title", "description"}, "Notice"},
    {"Notice.statusEffectLocales", {"name", "description"}, "Notice"},
};

/// Texts whose keys may carry a label, like an enum name.
const Columns labelledTexts[] = {
    {"Tarot.tarotSpecLocales", {"localeKey", "unitLocaleKey"}, "Information"},
};

/// The subject is the variables that the formula is given, one a line.
const Columns formulas[] = {
    {"System.system", {"hitProbabilityExpression"}, "self\ntarget"},
    {"System.system", {"criticalExpression"}, "luck"},
    {"System.system", {"playerDamageExpression"}, "power\ndefence"},
    {"MagicSpec.system", {"attackDamageExpression"}, "power\ndefence\ntension"},
    {"MagicSpec.system", {"healExpression", "poisonDamageExpression", "absorbExpression"}, "power\ntension"},
    {"PlayerSpec.spec", {"hpExpression", "mpExpression", "defenceExpression", "agilityExpression"}, "level"},
    {"PlayerSpec.spec", {"motivationExpression"}, "level"},
};

// clang-format on

/// One column of one row.
struct Cell {
    // Holds only pointers to the Bake and to the row's Json, so both have to outlive the cell.
    TableRow row;
    std::string_view column;
    std::string_view subject;
    // True for the first row of the whole path, not for the first row of each key.
    bool isInFirstRow;

    std::string text() const { return row.text(column); }
    // One cell may name several things: a text with "a" and "b" on two lines gives two items, and
    // each is looked up by itself.
    std::vector<std::string> items() const { return AbstractMasterData::splitValues(text()); }
    void requireFilled() const {
        if (text().empty()) row.problem(column, fmt::format("the row needs its \"{}\"", column));
    }
    // Category and key together make the name in the locale catalogue: subject "Quest" and key
    // "intro" ask for "Quest:intro". A blank key asks for nothing, so a text may be left out.
    void requireText(std::string_view key) const {
        if (key.empty() || AbstractMasterData::isDebugText(key)) return;
        row.require(column, "locale", fmt::format("{}:{}", subject, key));
    }
};

// Cells come out by entry, then by row, then by column: three rows with two names give six cells,
// of which the first two are in the first row. The views in a cell refer to the same characters as
// those of the entry, here string literals, so they stay valid.
std::vector<Cell> cellsOf(Bake& bake, std::span<const Columns> groups) {
    std::vector<Cell> cells;
    for (const Columns& group : groups) {
        bool isFirst = true;
        for (const TableRow& row : rowsAt(bake, group.rows)) {
            for (const std::string_view name : group.names) cells.push_back({row, name, group.subject, isFirst});
            // Cleared only after all the names of a row, so that every column of the first row is
            // marked.
            isFirst = false;
        }
    }
    return cells;
}

void provideKeys(Bake& bake) {
    // The subject is part of the pair, so a quest and an enemy may share a key, but two quests may
    // not.
    std::set<std::pair<std::string_view, std::string>> seen;
    for (const Cell& cell : cellsOf(bake, uniqueKeys)) {
        cell.requireFilled();
        // The insertion fails when the pair is already there: with the keys a, b, a it is the
        // third row that is reported. Blank keys equal each other too, so a second blank one gets
        // both messages.
        if (!seen.emplace(cell.subject, cell.text()).second)
            cell.row.problem(cell.column, fmt::format("there already is a {} \"{}\"", cell.subject, cell.text()));
        bake.provide(cell.subject, cell.text());
    }
    // Here a repeated key only means another row of the same group, so it is provided again
    // without a message.
    for (const Cell& cell : cellsOf(bake, groupKeys)) bake.provide(cell.subject, cell.text());
}

void provideReferenceTables(Bake& bake) {
    // The file's name without its extension becomes the catalogue, which is how a subject such as
    // "MedalSpriteReference" finds its entries.
    for (const fs::path& file : bake.files("assets", ".yaml")) {
        const Json asset = bake.readYaml(file);
        for (const Json& entry : asset["references"].list()) bake.provide(file.stem().string(), entry["name"].text());
    }
}

void checkFormula(const Cell& cell) {
    // A blank formula passes here; whether it may be blank is settled by the list of needed
    // columns.
    if (cell.text().empty()) return;
    ICustomExpression::Values variables;
    // A subject with power and defence on two lines gives two variables, both 1. The formula is
    // tried with this one set of values, so the result says nothing about how it behaves with
    // others.
    for (const std::string& name : AbstractMasterData::splitValues(cell.subject)) variables[name] = 1;
    if (const std::optional<std::string> problem = Formula(cell.text()).problem(variables)) {
        cell.row.problem(cell.column, fmt::format("the formula \"{}\" is wrong: {}", cell.text(), *problem));
    }
}

}  // namespace

void checkTableColumns(Bake& bake) {
    provideKeys(bake);
    provideReferenceTables(bake);
    for (const Cell& cell : cellsOf(bake, inherited)) {
        if (cell.isInFirstRow) cell.requireFilled();
    }
    for (const Cell& cell : cellsOf(bake, needed)) cell.requireFilled();
    for (const Cell& cell : cellsOf(bake, references)) {
        for (const std::string& item : cell.items()) cell.row.require(cell.column, cell.subject, item);
    }
    for (const Cell& cell : cellsOf(bake, texts)) {
        for (const std::string& item : cell.items()) cell.requireText(item);
    }
    // The label comes off before the lookup, and the rest counts as one key: unlike the texts
    // above, it is not split into items.
    for (const Cell& cell : cellsOf(bake, labelledTexts)) cell.requireText(cell.row.enumName(cell.column));
    for (const Cell& cell : cellsOf(bake, formulas)) checkFormula(cell);
}

}  // namespace vesper::bake
