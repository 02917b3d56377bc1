/*
 * Sorts commands by their type, duration and wait flag alone, so that the answers do not depend on
 * the state of the stage.
 */
#include "dungeon/events/EventCommands.h"

#include "data/master/QuestEventTable.h"

namespace vesper::EventCommands {

namespace {

using enum EventType;

// Both ends are included, so the result depends on the order in which EventType declares its
// values.
bool isBetween(EventType type, EventType first, EventType last) {
    return type >= first && type <= last;
}

bool setsTheScene(const QuestEventMasterData& row) {
    return isBetween(row.type(), SetBackground, SetToRight) || EventTypeExtension::isFace(row.type()) || isLasting(row);
}

}  // namespace

bool isValidEvent(const QuestEventMasterData& row, bool isSeamless) {
    const EventType type = row.type();
    if (!isSeamless) return type != PrepareToSpeak && type != HideHud;
    return isBetween(type, WaitForSeconds, PrepareToSpeak) || isBetween(type, Balloon_Surprise, HideHud);
}

bool isInstant(const QuestEventMasterData& row) {
    const EventType type = row.type();
    return setsTheScene(row) || type == PrepareToSpeak || type == ReturnToReal || type == HideHud;
}

bool needsWaiting(const QuestEventMasterData& row) {
    // A duration makes a step even without the wait flag, whereas the flag by itself is ignored on
    // commands that set the scene.
    if (row.duration > 0 || row.type() == Infomation || row.type() == Reset) return true;
    return row.wait && !setsTheScene(row);
}

bool isLasting(const QuestEventMasterData& row) {
    return row.type() == SkipSpawnEnemy || row.type() == Ending;
}

}  // namespace vesper::EventCommands
