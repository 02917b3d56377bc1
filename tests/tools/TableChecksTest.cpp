/*
 * Bakes a tiny but complete set of tables with one extra file added, and checks the problems that
 * the bake reports. problemsWith() writes the content, runs the table steps and the final checks,
 * and returns the problems as one text, which is empty when there are none. The tests then look in
 * that text for the line and wording of a mistake, or require it to be empty for tables that are
 * sound.
 */
#include "GameTypes.h"
#include "bake/Steps.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Engine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vesper::bake {
namespace {

/// What is wrong with sound tables after `yaml` has been added to one of them, as the file "z.yaml".
std::string problemsWith(const std::string& table, const std::string& yaml) {
    const std::map<std::string, std::string> sources = {
        {"theme.yaml", "values: {}"},
        {"bundles.yaml", "places: {tables: {bundle: resources, path: '{}'}, '': {bundle: commons, path: '{}'}}"},
        {"assets/EnemyThumbnailReference.yaml", "references: [{name: Moth}]"},
        {"tables/Quest/a.yaml", "{quests: [{key: Q, name: '[debug]Q'}], rounds: [{key: Q, enemy: Moth}]}"},
        {"tables/Enemy/a.yaml", "{enemies: [{key: Moth, thumbnail: Moth}], specs: [{key: Moth, level: 5}]}"},
        {"tables/" + table + "/z.yaml", "# The mistake is on the next line.\n" + yaml},
    };
    TestPlatform platform;
    const fs::path root = platform.dataFolder();
    for (const auto& [name, text] : sources) writeFile(root / "content" / name, text);
    platform.settings().assetsFolder = root / "out";
    // The registry has to be filled before the engine and the bake are built, since both take it.
    TypeRegistry types;
    registerGameTypes(types);
    const Engine engine(platform, types);

    Bake bake({{root / "content"}, root / "out", root / "cache"}, types);
    // The steps run in this order, and problems are read only after runChecks(), so the text
    // covers what the steps found as well as what the closing checks found.
    for (const auto step : {bakeTables, checkTables, writeBundles}) step(bake);
    bake.runChecks();
    return fmt::format("{}", fmt::join(bake.problems(), "\n"));
}

// The weight matters here: the same encounter without it is among the mistakes below, reported as
// "no encounter".
TEST(TableChecks, SoundTablesPass) {
    EXPECT_EQ(
        problemsWith("Quest", "{rounds: [{randomEncounter: true}], encounters: [{key: Q, enemy: Moth, weight: 1}]}"),
        "");
}

TEST(TableChecks, EachMistakeIsRefusedWithItsLine) {
    // Many cases lean on the base rows: adding Q again clashes with the quest in a.yaml, although
    // that is another file, and Frog fails because only Moth has a level band.
    const struct {
        const char *table, *yaml, *message;
    } cases[] = {
        {"Quest", "quests: [{key: R, bgmString: Polka}]", "'Polka' is not one of"},
        {"Quest", "quests: [{key: Q}]", "already is a quest"},
        {"Quest", "quests: [{key: R, trigger: Gone}]", "Gone"},
        {"Quest", "quests: [{key: R, name: gone}]", "Quest:gone"},
        {"Quest", "quests: [{key: R, background: Bg_Gone}]", "Bg_Gone"},
        {"Quest", "rounds: [{level: {min: 2}}]", "needs its \"enemy\""},
        {"Quest", "{rounds: [{randomEncounter: true}], encounters: [{key: Q, enemy: Moth}]}", "no encounter"},
        {"Quest", "missions: [{typeString: Revived}]", "needs its \"key\""},
        {"Quest", "missions: [{key: Q, rewardString: Present, present: Gone}]", "Gone"},
        {"Enemy", "enemies: [{key: Frog}]", "Frog has no level band"},
        {"Enemy", "{enemies: [{key: Frog, thumbnail: Gone}], specs: [{key: Frog}]}", "Gone"},
        {"Enemy", "specs: [{level: 3}]", "must ascend"},
        {"Enemy", "references: [{key: calm, target: Gone}]", "Gone"},
        {"Enemy", "branches: [{key: b, and: true}]", "no branch above"},
        {"Enemy", "branches: [{key: b, conditionTypeString: GroupOr, reference: b}]", "depends on itself"},
        {"Enemy", "branches: [{key: b, conditionTypeString: EnemyHpRatio, operand: 50}]", "conditionOperatorString"},
        {"Enemy", "actions: [{key: a, statusEffect: {typeString: Poison, duration: 5}}]", "probability"},
        {"QuestEvent", "eventList: [{key: e, typeString: Speak, text: 1}]", "QuestEvent:e/Text/1"},
        {"MagicSpec", "profileList: [{typeString: Fire, likes: {third: gone}}]", "Profile:gone"},
        {"PlayerSpec", "spec: {hpExpression: 1 +}", "the formula"},
        {"PlayerSpec", "spec: {hpExpression: $luck}", "the formula"},
    };
    for (const auto& c : cases) {
        // Both pieces must appear somewhere in the joined text, so further problems caused by the
        // same row do not fail the case.
        EXPECT_THAT(problemsWith(c.table, c.yaml),
                    testing::AllOf(testing::HasSubstr("z.yaml:2"), testing::HasSubstr(c.message)))
            << c.yaml;
    }
}

TEST(TableChecks, EventsThatWouldHangOrLoseTheirEndingAreRefused) {
    // Doubled braces are fmt's way to print a single one. Every row has the key e, so the rows of
    // a case form one event, and `more` must bring its own leading comma.
    const auto row = [](const char* type, const char* who = "None", const char* more = "") {
        return fmt::format("{{key: e, typeString: {}, characterString: {}{}}}", type, who, more);
    };
    // With wait: false the event goes on to its next row while this one is still running, which is
    // what makes the clashes below possible.
    const std::string aside = row("Speak", "Player", ", wait: false");
    const std::string speech = row("Speak");
    const std::string spirit = row("EnterRight", "Magic_Fire");
    const std::string jump = row("Animation_JumpBig", "Player", ", wait: false");
    // A null message marks an event that must pass. An unwaited speech may be followed directly by
    // a plain one, but not with a jump between them. Once Magic_Fire has come in, others may not
    // move, nor may it come in while a jump is still running; a speech in between lets the jump
    // end. ReturnToReal, Reset, or placing the Player with SetToLeft makes the Player's jump legal
    // again.
    const struct {
        std::vector<std::string> rows;
        const char* message;
    } cases[] = {
        {{aside, jump, speech}, "two speeches"},
        {{aside, row("Speak", "Player", ", duration: 1"), speech}, "two speeches"},
        {{aside, speech, row("WaitForSeconds"), speech, jump, speech}, nullptr},
        {{spirit, jump}, "Player is frozen"},
        {{row("SetToLeft", "Magic_Fire"), row("Escape", "Thief")}, "Thief is frozen"},
        {{jump, spirit}, "frozen who moves"},
        {{jump, speech, spirit, row("Balloon_Sad", "Player"), row("Exit", "Magic_Fire")}, nullptr},
        {{spirit, row("ReturnToReal"), jump, speech, spirit, row("Reset"), jump}, nullptr},
        {{row("SetToLeft", "Magic_Fire"), row("SetToLeft", "Player"), jump}, nullptr},
        {{row("Ending", "None", ", duration: 1")}, "Ending cannot have a duration"},
        {{row("SkipSpawnEnemy", "None", ", duration: 1")}, "SkipSpawnEnemy cannot"},
    };
    for (const auto& c : cases) {
        const std::string yaml = fmt::format("eventList: [{}]", fmt::join(c.rows, ", "));
        const std::string problems = problemsWith("QuestEvent", yaml);
        // A case without a message requires an empty text, and one with a message requires some
        // problem.
        EXPECT_EQ(problems.empty(), !c.message) << yaml << "\n" << problems;
        if (c.message) EXPECT_THAT(problems, testing::HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace vesper::bake
