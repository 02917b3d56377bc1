#include "dungeon/DungeonScene.h"
#include "engine/core/Enum.h"
#include "playtest/Commands.h"
#include "playtest/bot/QuestBot.h"

#include <fmt/core.h>

#include <cstdio>

namespace vesper {
namespace {

using Moment = std::function<bool(DungeonScene&)>;

/// "STATE [ROUND]", or a target that has to be visible.
Moment parseMoment(Driver& driver, const ScriptLine& line, std::size_t index) {
    const ScriptWord& word = line.word(index);
    const std::optional<DungeonState> state = word.quoted ? std::nullopt : enumFromName<DungeonState>(word.text);
    if (!state) return [&driver, target = Target::parse(word)](DungeonScene&) { return driver.isVisible(target); };

    const double round = index + 1 < line.arguments.size() ? line.numberAt(index + 1) : 0;
    return [state, round](DungeonScene& scene) {
        const DungeonScene::AbstractState* current = scene.fsm().currentState();
        if (!current || scene.state() != *state) return false;
        // A round is counted a frame before its last state ends.
        return round == 0 || (scene.round() >= round && !current->hasNextKey());
    };
}

void playQuest(Driver& driver, const ScriptLine& line) {
    const auto wordAt = [&line](std::size_t index) {
        return index < line.arguments.size() ? line.word(index).text : "";
    };
    const std::optional<QuestBot::Style> style = enumFromName<QuestBot::Style>(wordAt(1));
    const std::size_t next = style ? 2 : 1;
    if (!wordAt(next).empty() && wordAt(next) != "until") {
        throw PlaytestFailure("write: play quest [naive|idle] [until STATE [ROUND] | until TARGET]");
    }

    QuestBot bot(driver, style.value_or(QuestBot::Style::sensible));
    if (wordAt(next) == "until") {
        bot.play(parseMoment(driver, line, next + 1));
        return;
    }
    fmt::print("{}\n", bot.play().describe());
    std::fflush(stdout);
}

void play(Driver& driver, const ScriptLine& line) {
    if (line.word(0).text != "quest") throw PlaytestFailure("only a quest can be played");
    playQuest(driver, line);
}

}  // namespace

Commands playCommands() {
    return {{"play quest [HOW...]", play}};
}

}  // namespace vesper
