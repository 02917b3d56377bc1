/*
 * Plays the rows of each story event in table order against a small model of the game, and reports
 * rows that would leave it stuck. Each event has its own Rehearsal, which groups rows into steps:
 * a command that needs waiting closes its step, and a run of Speak rows counts as one speech. The
 * model also tracks whether the spirit world is on, since real characters are frozen there. Order
 * matters, because each row is judged by the state that the ones before it left.
 */
#include "bake/checks/TableRows.h"
#include "data/master/QuestEventTable.h"
#include "dungeon/events/EventCommands.h"

#include <fmt/core.h>

namespace vesper::bake {
namespace {

using enum EventType;

QuestEventMasterData commandOf(const TableRow& row) {
    QuestEventMasterData command;
    command.typeString = enumFromName<EventType>(row.enumName("typeString")).value_or(Invalid);
    command.characterString =
        enumFromName<EventCharacterType>(row.enumName("characterString")).value_or(EventCharacterType::None);
    // Only the exact text "false" turns waiting off, so a blank cell waits. A blank duration reads
    // as 0.
    command.wait = row.text("wait") != "false";
    command.duration = static_cast<float>(row.number("duration"));
    return command;
}

// Relies on the enumerators from SetToLeft to EnterRight standing together: one added between them
// counts as an entrance.
bool bringsOn(EventType type) {
    return type >= SetToLeft && type <= EnterRight;
}

bool moves(EventType type) {
    return bringsOn(type) || type == Exit || type == Escape || EventTypeExtension::isAnimation(type);
}

/// Follows one event row by row, in the steps that the game makes of it.
class Rehearsal {
public:
    void play(const TableRow& row) {
        const QuestEventMasterData command = commandOf(row);
        if (EventCommands::isLasting(command) && command.duration > 0) {
            row.problem("duration", fmt::format("{} cannot have a duration", enumName(command.type())));
        }
        if (command.type() == Speak) return speak(row, command);

        // Has to come before the command acts: if the speech above waits, this command already
        // belongs to the next step.
        endSpeech();
        if (command.duration > 0 || !EventCommands::isInstant(command)) _isSettingTheScene = false;
        act(row, command);
        if (EventCommands::needsWaiting(command)) _step = {};
        if (command.type() == Reset) *this = {};
    }

private:
    struct Step {
        bool hasSpeech = false;
        bool movesSomeoneReal = false;
    };

    void speak(const TableRow& row, const QuestEventMasterData& command) {
        _isSettingTheScene = false;
        // The first row of a run settles whether the step waits after it; the rows that follow
        // only join the run.
        if (!_speechWaits) {
            // Only the newest line can be read, so the other speech would never end.
            if (_step.hasSpeech) row.problem("typeString", "two speeches in one step: the one above has to wait");
            _step.hasSpeech = true;
            _speechWaits = EventCommands::needsWaiting(command);
        }
        if (command.duration > 0) endSpeech();
    }

    void endSpeech() {
        if (std::exchange(_speechWaits, std::nullopt).value_or(false)) _step = {};
    }

    void act(const TableRow& row, const QuestEventMasterData& command) {
        if (command.type() == ReturnToReal) _isSpiritWorld = false;
        if (!moves(command.type())) return;

        const bool isSpirit = EventCharacterTypeExtension::isSpirit(command.character());
        // Nothing has been seen yet, so no order is wrong: the last row that moves someone decides
        // which world the event opens in.
        if (_isSettingTheScene) {
            _isSpiritWorld = isSpirit;
        } else if (!isSpirit) {
            if (_isSpiritWorld) {
                row.problem("characterString", fmt::format("{} is frozen until the spirit world has been left",
                                                           enumName(command.character())));
            }
            _step.movesSomeoneReal = true;
        } else if (bringsOn(command.type())) {
            if (_step.movesSomeoneReal) {
                row.problem("characterString", "the spirit world would leave someone frozen who moves in this step");
            }
            _isSpiritWorld = true;
        }
    }

    /// The rows so far are carried out at once, before the event is seen.
    bool _isSettingTheScene = true;
    bool _isSpiritWorld = false;
    Step _step;
    /// Within a run of Speak rows: whether the step ends after it.
    std::optional<bool> _speechWaits;
};

}  // namespace

void checkEventScripts(Bake& bake) {
    std::map<std::string, Rehearsal> events;
    for (const auto& [event, row] : linkedRowsAt(bake, "QuestEvent.eventList")) events[event].play(row);
}

}  // namespace vesper::bake
