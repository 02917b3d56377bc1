/*
 * Answers questions about story progress by filtering the grouped rows at each call. Nothing is
 * stored between calls, so the answers follow the player's progress and each draw is a new one.
 */
#include "data/runtime/ProgressData.h"

#include "app/util/MathUtil.h"
#include "assets/R.h"
#include "data/runtime/DataManager.h"

namespace vesper {

std::optional<std::string> ProgressEventData::preferredWorldMapBackground() const {
    std::string picture;
    // The loop does not stop at the first match, because the last reached row wins. If the quests
    // of the first and third rows are reached but not that of the second, the third picture is
    // used.
    for (const ProgressEventMasterData* row : worldMapBackgrounds()) {
        if (playData().hasReached(row->quest)) picture = row->path;
    }
    if (picture.empty()) return std::nullopt;
    return R::getBackgroundSpritePath(picture);
}

bool ProgressEventData::requireReview(std::string_view questKey) const {
    return std::ranges::count(rowsOf(ProgressEventType::RequireReview), questKey, &ProgressEventMasterData::quest) > 0;
}

ProgressEventData::Rows ProgressEventData::rowsOf(ProgressEventType type) const {
    // This is a copy, so erasing leaves the group's own rows alone and keeps their order.
    Rows rows = children();
    std::erase_if(rows, [type](const ProgressEventMasterData* row) { return row->type() != type; });
    return rows;
}

std::vector<EventCharacterType> ProgressConversationData::otherCharacters() const {
    // The set drops repeats, so lines by A, B and A give A and B, each with the same chance in
    // `nextOtherCharacter` however many lines they have.
    OrderedSet<EventCharacterType> others;
    for (const ProgressConversationMasterData* line : children()) {
        if (!EventCharacterTypeExtension::isPlayer(line->character())) others.insert(line->character());
    }
    return {others.begin(), others.end()};
}

EventCharacterType ProgressConversationData::nextOtherCharacter() const {
    return MathUtil::nextTrial(otherCharacters(), EventCharacterType::None);
}

const ProgressConversationMasterData* ProgressConversationData::next(EventCharacterType character) const {
    std::vector<const ProgressConversationMasterData*> lines = children();
    std::erase_if(lines, [character](const auto* line) { return line->character() != character; });
    // Null is the result when the character has no line at this stage.
    return MathUtil::nextTrial(lines, nullptr);
}

}  // namespace vesper
