#pragma once

#include "app/tasks/Task.h"

#include <vector>

namespace vesper {

class StoryCellData;
class TaskSystem;
struct QuestEventMasterData;

/// What each command of a story event does to the current dungeon scene.
namespace EventTasks {

/// Carries out the form of a command that takes no time.
void applyAtOnce(const QuestEventMasterData& row);
/// Plays any command but Speak. The row and `backgroundTasks` must outlive the task.
TaskPtr createTask(const QuestEventMasterData& row, TaskSystem& backgroundTasks);
/// Shows each line once the one before has been read. Null without any.
TaskPtr createSpeakTask(std::vector<std::shared_ptr<StoryCellData>> lines, float duration);

}  // namespace EventTasks

}  // namespace vesper
