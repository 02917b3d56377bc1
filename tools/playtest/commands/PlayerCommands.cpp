/*
 * Turns script lines into a player's gestures and into waits on what the game shows. The gestures
 * parse their words and pass them straight to the Driver. The waits hand Driver::waitUntil() a
 * condition, a text for the failure and a time limit; both lambdas look at the game anew when
 * called, so the text tells how things stand at that moment.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "playtest/Commands.h"

namespace vesper {
namespace {

Target objectTarget(const ScriptLine& line) {
    Target target = Target::parse(line.word(0));
    if (target.kind == Target::Kind::Point) throw PlaytestFailure("a point cannot be waited for");
    return target;
}

// The optional second word: "await X 5" gives 5, and "await X" gives the Driver's default.
double limitOf(const ScriptLine& line) {
    return line.arguments.size() > 1 ? line.numberAt(1) : Driver::defaultLimit;
}

void await(Driver& driver, const ScriptLine& line) {
    const Target target = objectTarget(line);
    driver.waitUntil([&] { return driver.isVisible(target); }, [&] { return driver.explain(target); }, limitOf(line));
}

void awaitGone(Driver& driver, const ScriptLine& line) {
    const Target target = objectTarget(line);
    // A target that is not visible to begin with already meets this, so a script that means to see
    // something vanish has to await it first.
    driver.waitUntil([&] { return !driver.isVisible(target); }, [&] { return driver.explain(target); }, limitOf(line));
}

void awaitScene(Driver& driver, const ScriptLine& line) {
    const World& world = engine().world();
    const std::string& name = line.word(0).text;
    const auto explain = [&] {
        // The wait needs both the name and input, so if the name matches, input is what held it
        // up.
        return world.sceneName() == name ? "the scene takes no input" : "the scene is " + world.sceneName();
    };
    driver.waitUntil([&] { return world.sceneName() == name && driver.game().takesInput(); }, explain, limitOf(line));
}

void tap(Driver& driver, const ScriptLine& line) {
    driver.tap(Target::parse(line.word(0)));
}

void tapBoth(Driver& driver, const ScriptLine& line) {
    driver.tapBoth(Target::parse(line.word(0)), Target::parse(line.word(1)));
}

void hold(Driver& driver, const ScriptLine& line) {
    driver.hold(Target::parse(line.word(0)), line.numberAt(1));
}

void drag(Driver& driver, const ScriptLine& line) {
    driver.drag(Target::parse(line.word(0)), Vec2(line.numberAt(1), line.numberAt(2)));
}

void back(Driver& driver, const ScriptLine& /*line*/) {
    driver.back();
}

void wait(Driver& driver, const ScriptLine& line) {
    driver.wait(line.numberAt(0));
}

}  // namespace

Commands playerCommands() {
    return {
        {"await TARGET [SECONDS]", await},
        {"await-gone TARGET [SECONDS]", awaitGone},
        {"await-scene NAME [SECONDS]", awaitScene},
        {"tap TARGET", tap},
        {"tap-both TARGET TARGET", tapBoth},
        {"hold TARGET SECONDS", hold},
        {"drag TARGET DX DY", drag},
        {"back", back},
        {"wait SECONDS", wait},
    };
}

}  // namespace vesper
