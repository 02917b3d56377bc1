/*
 * Checks how playtest scripts are read and how their targets find objects. Texts go through
 * readScript, which splits lines into words and splices in included files, and then through
 * checkScript, which rejects bad commands before a game runs. Target is tested apart, on a small
 * tree of objects.
 */
#include "playtest/Script.h"

#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Object.h"
#include "playtest/ScriptRunner.h"
#include "playtest/Target.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vesper {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Script scriptOf(const std::string& text) {
    std::istringstream input(text);
    return readScript(input, "test.play");
}

TEST(Script, SplitsWordsAndKeepsQuotedTextsWhole) {
    const Script script = scriptOf("# a comment\n\n  drag \"No. #1, \\\"a\\\"\\nb\" -3 4.5 # why\r\n");
    ASSERT_EQ(script.size(), 1u);
    // The comment and the empty line are dropped from the script but still counted.
    EXPECT_EQ(script[0].number, 3);
    EXPECT_EQ(Target::parse(script[0].word(0)).text, "No. #1, \"a\"\nb");
    // Arguments count from 0 after the command, so the whole quoted text is 0, -3 is 1 and 4.5 is
    // 2.
    EXPECT_EQ(script[0].numberAt(2), 4.5);
    EXPECT_EQ(script[0].arguments.size(), 3u);
}

TEST(Script, SlipsAreFoundBeforeTheGameStarts) {
    const struct {
        const char* text;
        const char* complaint;
    } cases[] = {
        {"wait 1\njump", "test.play:2: jump\n  unknown command"},
        {"drag List 3", "write: drag TARGET DX DY"},
        {"tap Two Words", "write: tap TARGET"},
        {"tap \"open", "a quote is not closed"},
        {"include none.play", "cannot read none.play"},
        {"wait 1\nsave a.json", "must open the script"},
    };
    for (const auto& c : cases) {
        // Reading happens inside the lambda too, so a complaint may come from either readScript or
        // checkScript.
        EXPECT_THAT([&] { checkScript(scriptOf(c.text)); }, ThrowsMessage<PlaytestFailure>(HasSubstr(c.complaint)));
    }
}

TEST(Script, IncludesAreRelativeToTheirScriptAndMayNotLoop) {
    TestPlatform platform;
    const std::string folder = platform.dataFolder();
    platform.files().write(folder + "/main.play", "include steps/a.play\ndump");
    platform.files().write(folder + "/steps/a.play", "include b.play");
    platform.files().write(folder + "/steps/b.play", "\nback");
    const Script script = readScript(folder + "/main.play");
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].describe(), folder + "/steps/b.play:2: back");

    // Now a.play and b.play include each other, which must end in an error rather than endless
    // reading.
    platform.files().write(folder + "/steps/b.play", "include a.play");
    EXPECT_THROW(readScript(folder + "/main.play"), PlaytestFailure);
}

using TargetTest = EngineTest;

TEST_F(TargetTest, AncestorsMayBeSkippedButNotReordered) {
    const Ref<Object> yes = Object::create("Yes", Object::create("Frame", Object::create("Dialog")));
    for (const char* names : {"Yes", "Dialog/Yes", "Dialog/Frame/Yes"}) {
        EXPECT_TRUE(Target::named(names).matches(*yes)) << names;
    }
    // The last name must be the object itself and the earlier ones its ancestors, outermost first.
    // "Yes/Yes" fails because one object cannot serve for two names.
    for (const char* names : {"Dialog", "Frame/Dialog/Yes", "Other/Yes", "Yes/Yes"}) {
        EXPECT_FALSE(Target::named(names).matches(*yes)) << names;
    }
}

}  // namespace
}  // namespace vesper
