/*
 * Runs the bake on small content folders and checks what comes out: the problems it reports, the
 * files it leaves and the templates an engine loads from them. Each test passes its sources to
 * `bake`, which returns the problems as text, so an empty result means that none were found. The
 * output folder lives on between calls within a test, which lets a second bake meet the files of
 * the first.
 */
#include "GameTypes.h"
#include "bake/Steps.h"
#include "engine/platform/testing/TestPlatform.h"
#include "engine/scene/Template.h"
#include "engine/storage/Storage.h"

#include <gmock/gmock.h>

namespace vesper::bake {
namespace {

using Sources = std::map<std::string, std::string>;

/// Bakes a small content folder, by the steps that need no pictures or fonts.
class BakeTest : public testing::Test {
protected:
    BakeTest() { registerGameTypes(_types); }

    std::string bake(Sources sources) {
        // `emplace` leaves an existing key alone, so a test can supply its own version of these
        // files.
        sources.emplace("theme.yaml", "values: {gap: 10}");
        sources.emplace("bundles.yaml",
                        "places: {templates: {bundle: resources, path: '{}'}, '': {bundle: commons, path: '{}'}}");
        sources.emplace("templates/Empty.yaml", "active: true");
        sources.emplace("animators/Still.yaml", "states: {Still: }");
        const fs::path content = fs::path(_platform.dataFolder()) / "content";
        // Clears the sources and the cache; what earlier bakes wrote to `out()` stays.
        fs::remove_all(content);
        for (const auto& [name, text] : sources) writeFile(content / name, text);

        _platform.settings().assetsFolder = out();
        _engine.emplace(_platform, _types);
        Bake run({{content}, out(), content / "cache"}, _types);
        for (const auto step :
             {bakeTexts, bakeTables, checkTables, bakeAnimators, bakeTemplates, copyPackedFiles, writeBundles})
            step(run);
        // Comes before the list is read, so that problems found by the checks are in it.
        run.runChecks();
        std::string problems;
        for (const std::string& problem : run.problems()) problems += problem + "\n";
        return problems;
    }

    std::string out() const { return _platform.dataFolder() + "/out"; }
    void restartEngine() { _engine.emplace(_platform, _types); }

private:
    TestPlatform _platform;
    TypeRegistry _types;
    std::optional<Engine> _engine;
};

// The box is 200 wide and spans -100 to 100. The override moves the left inset from the theme's
// gap of 10 to 30, giving x = -70; the right keeps 10 and ends at 90, hence a width of 160. The
// height is the 40 from `with`, not the default 1, and `top: 5` puts it between 5 and 45, under an
// edge at 50.
TEST_F(BakeTest, BasesParametersAndOverridesMakeOneTree) {
    ASSERT_EQ(bake({{"templates/Box.yaml", R"(
base: _Frame
with: {tall: 40}
set:
  Title: {rect: {left: 30}}
  Spare: remove
parts:
  _Frame:
    params: {tall: 1}
    rect: {size: [200, 100]}
    children:
      Inside:
        rect: fill
        children:
          Title: {rect: {left: $gap, right: $gap, top: 5, height: $tall}}
          Spare:
)"}}),
              "");
    const Ref<Object> box = engine().get<Storage>().find<Template>("Box")->instantiate();
    EXPECT_EQ(box->find("Title")->transform().worldBounds(), (Rect{-70, 5, 160, 40}));
    EXPECT_FALSE(box->find("Spare"));
}

TEST_F(BakeTest, EffectsAndCutInsThatWouldHoldUpABattleAreRefused) {
    const std::string sound = "S: {events: '.2 onHit, .5 onNext'}";
    // An empty `problem` marks a case that must be accepted. A state that nothing leads to does
    // not count, so the onHit in `Unreached` is no hit. The particles can last 0.2 + 0.4 = 0.6
    // seconds, past the onNext at 0.5. A looping cut-in needs both a way out by `toExit` and a
    // `UnionCutIn`.
    const struct {
        std::string file, states, more, problem;
    } cases[] = {
        {"effects/Fx", sound, "", ""},
        {"effects/Fx", "S: {events: .2 onHit, next: T}, T: {events: .1 onNext}", "", ""},
        {"effects/Fx", "S: {events: .5 onNext}, Unreached: {events: 0 onHit}", "", "Fx raises onHit 0 times, not 1"},
        {"effects/Fx_Absorb", sound, "", "raises onHit 1 times, not 2"},
        {"effects/Fx", "S: {events: .2 onHit}", "", "never raises onNext"},
        {"effects/Fx", "S: {events: '0 onHit, 1 onNext', loop: true}", "", "never ends"},
        {"effects/Fx", "S: {events: '0 onHit, 1 onNext', next: S}", "", "never ends"},
        {"effects/Fx", sound, "ParticleSystem: {duration: 0.2, lifetime: 0.4}", "cuts off the particles"},
        {"cutins/Banner", "S: {length: 1}", "", "never raises onNext"},
        {"cutins/Banner", "S: {events: 1 onNext, loop: true, on: {toExit: T}}, T: {length: 1}", "", "never ends"},
        {"cutins/Banner", "S: {events: 1 onNext, loop: true, on: {toExit: T}}, T: {length: 1}", "UnionCutIn:", ""},
        {"cutins/Banner", "S: {events: 1 onNext, loop: true}", "UnionCutIn:", "never ends"},
    };
    for (const auto& c : cases) {
        const std::string text = "AnimatorEffect:\nAnimator: {controller: {states: {" + c.states + "}}}\n" + c.more;
        const std::string problems = bake({{"templates/" + c.file + ".yaml", text}});
        EXPECT_THAT(problems, testing::HasSubstr(c.problem)) << text;
        // Any text contains the empty string, so the check above proves nothing for an accepted
        // case; this one demands that it has no problems at all.
        EXPECT_EQ(problems.empty(), c.problem.empty()) << text << problems;
    }
}

TEST_F(BakeTest, WrongContentIsReportedWithFileAndLine) {
    const std::string row = "<LocaleList>\n<Locale><Key>k</Key><Text>{Name:none}</Text></Locale></LocaleList>";
    // `row` appears twice because it earns two messages: it has no ja version, and it names a
    // missing locale. In the Progress case the text splits at the line break, so b is looked up by
    // itself. In the last case the event without a key takes e from the one before it.
    const struct {
        std::string file, text, problem;
    } cases[] = {
        {"templates/A.yaml", "active: true\nNoSuch:", "A.yaml:2: unknown component"},
        {"templates/A.yaml", "Camera:\n  zoomy: 1", "A.yaml:2: unknown field \"zoomy\""},
        {"templates/A.yaml", "SpriteRenderer:\n  sprite: Gone", "A.yaml:2: there is no sprite named \"Gone\""},
        {"templates/A.yaml", "SpriteRenderer:\n  blend: Sideways", "A.yaml:2: \"Sideways\" is none of"},
        {"templates/A.yaml", "rect:\n  x: $nothing", "A.yaml:2: $nothing is neither"},
        {"templates/A.yaml", "active: true\nbase: A", "A.yaml:2: A contains itself"},
        {"templates/A.yaml", "active: true\nrect: [", "A.yaml:"},
        {"templates/A.yaml", "Animator: {controller: {states: {S: {tracks: {Arm: {x: 0 1}}}}}}",
         "finds no X on \"Arm\""},
        {"animators/B.yaml", "states:\n  S: {events: 0 onNothing}",
         "B.yaml:2: there is no handler named \"onNothing\""},
        {"animators/B.yaml", "states:\n  S: {next: T}", "B.yaml:2: there is no state \"T\""},
        {"texts/Name/c.en.xml", row, "c.en.xml:2: Name:k has no text in ja"},
        {"texts/Name/c.en.xml", row, "c.en.xml:2: there is no locale named \"Name:none\""},
        {"tables/Quest/q.yaml", "quests:\n- {key: a, trigger: b}", "q.yaml:2: there is no quest named \"b\""},
        {"tables/Progress/p.yaml", "tutorialConversation:\n  text: \"a\\nb\"", "no locale named \"Conversation:b\""},
        {"tables/QuestEvent/e.yaml", "eventList:\n- {key: e, typeString: Reset}\n- {typeString: Speak, text: 1}",
         "e.yaml:3: there is no locale named \"QuestEvent:e/Text/1\""},
    };
    // Looks for one message among whatever else the bake reports.
    for (const auto& c : cases) EXPECT_THAT(bake({{c.file, c.text}}), testing::HasSubstr(c.problem));
}

TEST_F(BakeTest, ARemovedSourceTakesItsOutputWithIt) {
    ASSERT_EQ(bake({{"news/kept.json", "{}"}, {"news/gone.json", "{}"}}), "");
    ASSERT_TRUE(fs::exists(out() + "/news/gone.json"));
    // No bake made this file, so removing old output must leave it alone.
    writeFile(out() + "/news/foreign.json", "{}");

    ASSERT_EQ(bake({{"news/kept.json", "{}"}}), "");
    EXPECT_FALSE(fs::exists(out() + "/news/gone.json"));
    EXPECT_TRUE(fs::exists(out() + "/news/kept.json"));
    EXPECT_TRUE(fs::exists(out() + "/news/foreign.json"));
}

TEST_F(BakeTest, ADamagedBundleEndsTheGameWithAMessage) {
    ASSERT_EQ(bake({}), "");
    std::string bytes = readFile(out() + "/resources");
    // Changes one letter in place, so the length stays the same and just the content differs.
    bytes[bytes.find("\"Empty\"") + 1] = 'A';
    writeFile(out() + "/resources", bytes);
    // A new engine has loaded nothing yet, so it meets the changed file.
    restartEngine();
    EXPECT_FALSE(engine().get<Storage>().find<Template>("Empty"));
    EXPECT_THAT(engine().failure().value_or(""), testing::HasSubstr("damaged"));

    // With half the file gone, asking for the built-in storage throws, while starting the engine
    // does not.
    writeFile(out() + "/resources", bytes.substr(0, bytes.size() / 2));
    restartEngine();
    EXPECT_THROW(engine().get<Storage>().builtIn(), StorageError);
}

}  // namespace
}  // namespace vesper::bake
