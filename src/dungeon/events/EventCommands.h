#pragma once

namespace vesper {

struct QuestEventMasterData;

/// What can be said of a story event's command without playing it. The interpreter and `bake` both go by this.
namespace EventCommands {

/// Whether that kind of event carries the command out. One in a battle has no stage of its own.
bool isValidEvent(const QuestEventMasterData& row, bool isSeamless);
/// Whether the command has a form that takes no time, in which it sets the scene before the event is seen.
bool isInstant(const QuestEventMasterData& row);
/// Whether a step ends after the command.
bool needsWaiting(const QuestEventMasterData& row);
/// Whether the command's effect outlasts the event, and so must also happen when it is skipped.
bool isLasting(const QuestEventMasterData& row);

}  // namespace EventCommands

}  // namespace vesper
