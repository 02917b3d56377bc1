// The game treats a name that leads nowhere as "none" and plays on without the scene, line or picture, so a slip in a
// table would go unseen. Here every column that names something is checked.

#include "assets/AbstractMasterData.h"
#include "bake/Steps.h"

namespace vesper::bake {
namespace {

/// A column of one list of a table, and the catalogue that its values belong to.
struct Column {
    std::string_view table, list, field, catalogue;
    /// Put before each value: the category of a text.
    std::string_view prefix = {};
};

// clang-format off
constexpr Column keys[] = {
    {"Quest", "dungeons", "key", "dungeon"},
    {"Quest", "quests", "key", "quest"},
    {"QuestEvent", "eventList", "key", "event"},
};

constexpr Column references[] = {
    {"Quest", "dungeons", "name", "locale", "Quest:"},
    {"Quest", "dungeons", "background", "sprite"},
    {"Quest", "dungeons", "foreground", "sprite"},
    {"Quest", "dungeons", "link", "dungeon"},
    {"Quest", "quests", "name", "locale", "Quest:"},
    {"Quest", "quests", "dungeon", "dungeon"},
    {"Quest", "quests", "background", "sprite"},
    {"Quest", "quests", "foreground", "sprite"},
    {"Quest", "quests", "preEvent", "event"},
    {"Quest", "quests", "postEvent", "event"},
    {"Quest", "quests", "trigger", "quest"},
    {"Quest", "missions", "key", "quest"},
    {"Quest", "rounds", "key", "quest"},
    {"Quest", "encounters", "key", "quest"},
    {"Quest", "missionLocales", "locale", "locale", "Information:"},
    {"QuestEvent", "seamlessEventList", "quest", "quest"},
    {"QuestEvent", "seamlessEventList", "eventKey", "event"},
    {"EventCharacter", "elements", "name", "locale", "Name:"},
    {"EventCharacter", "elements", "sprite", "sprite"},
    {"Progress", "eventList", "quest", "quest"},
    {"Progress", "eventList", "path", "sprite"},
    {"Progress", "tutorialConversation", "text", "locale", "Conversation:"},
    {"Progress", "conversationList", "quest", "quest"},
    {"Progress", "conversationList", "text", "locale", "Conversation:"},
    {"Progress", "fortuneLocaleList", "quest", "quest"},
    {"Progress", "fortuneLocaleList", "text", "locale", "Conversation:"},
    {"Ending", "ending", "illusts", "sprite"},
    {"Ending", "staffList", "title", "locale", "Staff:"},
    {"Ending", "staffList", "parts", "locale", "Staff:"},
    {"Ending", "staffList", "company", "locale", "Staff:"},
    {"Ending", "staffList", "post", "locale", "Staff:"},
    {"Ending", "staffList", "name", "locale", "Staff:"},
};
// clang-format on

/// The rows of a list; a single record counts as a list of one.
Json::List rowsOf(const Bake& bake, std::string_view table, std::string_view list) {
    const auto found = bake.tables.find(std::string(table));
    if (found == bake.tables.end()) return {};
    const Json& rows = found->second[list];
    return rows.as<Json::Members>() ? Json::List{rows} : rows.list();
}

void requireEach(Bake& bake, const Json& cell, std::string_view catalogue, std::string_view prefix = {}) {
    if (AbstractMasterData::isDebugText(cell.text())) return;
    for (const std::string& name : AbstractMasterData::splitValues(cell.text())) {
        bake.require(cell, catalogue, std::string(prefix) + name);
    }
}

/// What the columns of an event row name depends on its command.
void checkEventRows(Bake& bake) {
    std::string event;
    for (const Json& row : rowsOf(bake, "QuestEvent", "eventList")) {
        if (!row["key"].text().empty()) event = row["key"].text();
        std::string command = row["typeString"].text();
        AbstractMasterData::unlabelValue(command);

        if (command == "Speak") {
            requireEach(bake, row["title"], "locale", "Name:");
            requireEach(bake, row["text"], "locale", "QuestEvent:" + event + "/Text/");
        } else if (command != "Help") {
            requireEach(bake, row["path"], "sprite");
        }
    }
}

}  // namespace

void checkTableReferences(Bake& bake) {
    for (const Column& column : keys) {
        for (const Json& row : rowsOf(bake, column.table, column.list)) {
            bake.provide(column.catalogue, row[column.field].text());
        }
    }
    for (const Column& column : references) {
        for (const Json& row : rowsOf(bake, column.table, column.list)) {
            requireEach(bake, row[column.field], column.catalogue, column.prefix);
        }
    }
    checkEventRows(bake);
}

}  // namespace vesper::bake
