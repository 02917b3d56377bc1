/*
 * Lets a script line hand the game to a bot, for one quest or for a campaign. play() chooses by
 * the first word, and playQuest() or playCampaign() reads the rest of the line before its bot
 * starts. A quest with "until" ends at a Moment, a test on the running dungeon, and prints nothing
 * here; without it, the bot's result is described on stdout.
 */
#include "dungeon/DungeonScene.h"
#include "engine/core/Enum.h"
#include "playtest/Commands.h"
#include "playtest/bot/Campaign.h"

#include <fmt/core.h>

#include <cstdio>

namespace vesper {
namespace {

using Moment = std::function<bool(DungeonScene&)>;

/// "STATE [ROUND]", or a target that has to be visible.
Moment parseMoment(Driver& driver, const ScriptLine& line, std::size_t index) {
    const ScriptWord& word = line.word(index);
    // A quoted word is taken as a target even if it spells a state, so quotes settle a clash of
    // names.
    const std::optional<DungeonState> state = word.quoted ? std::nullopt : enumFromName<DungeonState>(word.text);
    if (!state) return [&driver, target = Target::parse(word)](DungeonScene&) { return driver.isVisible(target); };

    // Round 0 stands for no round given, and then the state alone decides.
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
    // Without a style, "until" moves up by one: it is word 1 in "quest until X" and word 2 in
    // "quest naive until X".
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

void playCampaign(Driver& driver, const ScriptLine& line) {
    Campaign::Terms terms;
    for (std::size_t i = 1; i < line.arguments.size(); ++i) {
        const std::string& word = line.word(i).text;
        if (word == "naive") {
            terms.style = QuestBot::Style::naive;
        } else if (word == "restarts") {
            // Clamped at zero before the cast, as a negative double has no defined unsigned value:
            // -2 becomes 0, and 2.7 becomes 2. The ++i steps over the count, so that the loop does
            // not read it as a keyword.
            terms.restarts = static_cast<uint32_t>(std::max(line.numberAt(++i), 0.0));
        } else if (word == "until") {
            terms.goal = line.word(++i).text;
        } else {
            throw PlaytestFailure("write: play campaign [naive] [restarts COUNT] [until QUEST]");
        }
    }
    Campaign(driver, std::move(terms)).play();
}

void play(Driver& driver, const ScriptLine& line) {
    const std::string& what = line.word(0).text;
    if (what != "quest" && what != "campaign") throw PlaytestFailure("write: play quest, or play campaign");
    (what == "quest" ? playQuest : playCampaign)(driver, line);
}

}  // namespace

Commands playCommands() {
    return {{"play quest|campaign [HOW...]", play}};
}

}  // namespace vesper
