#pragma once

#include "app/tasks/Task.h"

namespace vesper {

class QuestEventData;
class TaskSystem;
struct QuestEventMasterData;

/// One playing of a story event in the dungeon scene: on the event stage, or seamlessly in the midst of a battle.
///
/// It is a cursor over the event's rows, and hands them out in steps. A step is the rows up to the next one that
/// waits, all running together.
class QuestEvent {
public:
    QuestEvent(const QuestEventData& data, bool isSeamless) : _data(data), _isSeamless(isSeamless) {}

    const QuestEventData& data() const { return _data; }
    bool finished() const;

    /// Sets the scene: carries out at once the rows before the first that takes time.
    void preprocess();
    /// Null for a step with nothing to do. What a row starts without waiting goes on in `backgroundTasks`.
    TaskPtr next(TaskSystem& backgroundTasks);
    /// Runs to the end, with only the effects that outlast the event.
    void skip();

private:
    using Row = QuestEventMasterData;

    const Row& currentRow() const;
    bool isValidEvent(const Row& row) const;
    /// Takes the Speak rows at the cursor, up to one with a duration. Null when they have no line.
    TaskPtr takeSpeech();

    const QuestEventData& _data;
    bool _isSeamless;
    std::size_t _index = 0;
};

}  // namespace vesper
