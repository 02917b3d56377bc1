/*
 * Walks a cursor over the rows of one event and turns them into steps. preprocess() applies the
 * leading instant rows, next() gathers the following rows into one task system until one needs
 * waiting, and skip() applies the lasting rest. They share the cursor, so each goes on where the
 * last one stopped.
 */
#include "dungeon/events/QuestEvent.h"

#include "app/tasks/TaskSystem.h"
#include "assets/locale/LocaleData.h"
#include "data/runtime/QuestEventData.h"
#include "dungeon/events/EventCommands.h"
#include "dungeon/events/EventTasks.h"
#include "dungeon/events/SpiritEventCharacter.h"
#include "menus/story/StoryCell.h"

namespace vesper {

namespace {

void addStoryData(std::vector<StoryLine>& lines, const QuestEventMasterData& row) {
    if (AbstractMasterData::isDebugText(row.text)) return;
    const LocaleData& locale = LocaleData::current();
    const std::string name = locale[LocaleCategory::Name].getTextOrEmpty(row.title);
    for (const std::string& key : row.textKeys()) {
        std::string text = locale[LocaleCategory::QuestEvent].getTextOrEmpty(key);
        // A key without a text in the current locale adds no line, so a speech can end up empty.
        if (text.empty()) continue;
        lines.push_back(std::make_shared<StoryCell::Data>(row.character(), name, std::move(text), row.known));
    }
}

}  // namespace

bool QuestEvent::finished() const {
    return _index >= _data.events().size();
}

void QuestEvent::preprocess() {
    SpiritEventCharacter::resetFaces();
    for (; !finished(); ++_index) {
        const Row& row = currentRow();
        if (!isValidEvent(row)) continue;
        // The cursor stays on this row, so next() starts with it. Rows that are not valid for this
        // kind of playing are passed over.
        if (row.duration > 0 || !EventCommands::isInstant(row)) return;
        EventTasks::applyAtOnce(row);
    }
}

TaskPtr QuestEvent::next(TaskSystem& backgroundTasks) {
    const auto step = std::make_shared<TaskSystem>();
    while (!finished()) {
        const Row& row = currentRow();
        if (row.type() == EventType::Speak) {
            const TaskPtr speech = takeSpeech();
            // takeSpeech() has already moved the cursor past the empty rows, so the loop still
            // advances.
            if (!speech) continue;
            step->add(speech);
        } else {
            // The cursor moves before the task is made, so a reset that calls preprocess() later
            // starts behind its own row. `row` refers to the event's data and stays valid.
            ++_index;
            if (isValidEvent(row)) step->add(EventTasks::createTask(row, backgroundTasks));
        }
        if (EventCommands::needsWaiting(row)) break;
    }
    return step->hasTasks() ? step : nullptr;
}

void QuestEvent::skip() {
    for (; !finished(); ++_index) {
        const Row& row = currentRow();
        if (isValidEvent(row) && EventCommands::isLasting(row)) EventTasks::applyAtOnce(row);
    }
}

const QuestEvent::Row& QuestEvent::currentRow() const {
    return *_data.events()[_index];
}

bool QuestEvent::isValidEvent(const Row& row) const {
    return EventCommands::isValidEvent(row, _isSeamless);
}

TaskPtr QuestEvent::takeSpeech() {
    std::vector<StoryLine> lines;
    float duration = 0;
    // A duration ends the speech. With Speak rows of 0, 1 and 0 seconds, the first call takes two
    // rows and pauses for 1, and the third row is left for the next call.
    for (; duration <= 0 && !finished() && currentRow().type() == EventType::Speak; ++_index) {
        addStoryData(lines, currentRow());
        duration = currentRow().duration;
    }
    return EventTasks::createSpeakTask(std::move(lines), duration);
}

}  // namespace vesper
