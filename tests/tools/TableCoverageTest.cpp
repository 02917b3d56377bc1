#include "assets/GameEnums.h"
#include "data/master/DataEnums.h"
#include "engine/core/Enum.h"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vesper {
namespace {

namespace fs = std::filesystem;

/// Where a table names one kind: the table's folder, its list, and the key of the column, through records ("a.b").
struct Column {
    std::string table;
    std::string list;
    std::string key;
};

/// What an enum column holds once the labels before a ':' are dropped, as the tables read it.
std::string valueOf(const YAML::Node& cell) {
    std::string text = cell.as<std::string>();
    if (const std::size_t colon = text.rfind(':'); colon != std::string::npos) text.erase(0, colon + 1);
    const auto space = [](char c) { return c == ' '; };
    while (!text.empty() && space(text.back())) text.pop_back();
    while (!text.empty() && space(text.front())) text.erase(0, 1);
    return text;
}

void collect(const YAML::Node& row, std::string_view key, std::set<std::string>& values) {
    const std::size_t dot = key.find('.');
    const YAML::Node cell = row[std::string(key.substr(0, dot))];
    if (!cell) return;
    if (dot != std::string_view::npos) return collect(cell, key.substr(dot + 1), values);
    if (cell.IsScalar()) values.insert(valueOf(cell));
}

/// The values of a column in the shipped tables, and in those that only tests load.
std::set<std::string> valuesIn(const std::vector<Column>& columns, const fs::path& root) {
    std::set<std::string> values;
    for (const Column& column : columns) {
        const fs::path folder = root / "tables" / column.table;
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            if (file.path().extension() != ".yaml") continue;
            const YAML::Node list = YAML::LoadFile(file.path().string())[column.list];
            if (!list.IsSequence()) continue;
            for (const YAML::Node& row : list) collect(row, column.key, values);
        }
    }
    return values;
}

struct Kind {
    std::string name;
    const std::vector<std::string_view>* names;
    std::vector<Column> columns;
};

template <class T>
const std::vector<std::string_view>* namesOf() {
    return &EnumTable::of<T>().names();
}

// Each kind that a row can name is played somewhere: in the campaign, or, where it would harm the game (an untranslated
// dialog, a guide that locks a tutorial for good), in the tables that only tests load.
TEST(Tables, NameEveryKindSomewhere) {
    const std::vector<Kind> kinds = {
        {"event command", namesOf<EventType>(), {{"QuestEvent", "eventList", "typeString"}}},
        {"seamless timing", namesOf<SeamlessEventTiming>(), {{"QuestEvent", "seamlessEventList", "timingString"}}},
        {"guide", namesOf<TutorialGuideType>(), {{"QuestEvent", "seamlessEventList", "guideString"}}},
        {"enemy action", namesOf<EnemyActionType>(), {{"Enemy", "actions", "typeString"}}},
        {"branch condition", namesOf<EnemyBranchConditionType>(), {{"Enemy", "branches", "conditionTypeString"}}},
        {"status effect",
         namesOf<StatusEffectType>(),
         {{"Enemy", "actions", "statusEffect.typeString"},
          {"MagicSpec", "magicList", "bonus.statusEffectTypeString"},
          // Time's slow is given by the battle itself, and a branch waits for it.
          {"Enemy", "branches", "statusEffectTypeString"}}},
        {"union kind", namesOf<UnionType>(), {{"MagicSpec", "unionList", "typeString"}}},
        {"tarot effect", namesOf<TarotEffectType>(), {{"Tarot", "tarotSpecs", "effectString"}}},
        {"mission kind", namesOf<MissionType>(), {{"Quest", "missions", "typeString"}}},
        {"likability kind", namesOf<MagicLikabilityType>(), {{"MagicSpec", "likabilityPointList", "typeString"}}},
    };
    const fs::path source = SOURCE_FOLDER;
    for (const Kind& kind : kinds) {
        const std::set<std::string> shipped = valuesIn(kind.columns, source / "content");
        const std::set<std::string> tested = valuesIn(kind.columns, source / "tests/content");
        ASSERT_FALSE(shipped.empty()) << kind.name << ": the column is not where this test looks";
        for (const std::string_view name : *kind.names) {
            if (name == "None" || name == "Invalid") continue;
            const std::string value(name);
            EXPECT_TRUE(shipped.contains(value) || tested.contains(value)) << kind.name << " " << value;
        }
        for (const std::string& value : shipped) {
            EXPECT_NE(std::ranges::find(*kind.names, value), kind.names->end()) << kind.name << " " << value;
        }
    }
}

}  // namespace
}  // namespace vesper
