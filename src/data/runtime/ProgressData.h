#pragma once

#include "data/master/ProgressTable.h"
#include "data/runtime/AbstractGroupData.h"

namespace vesper {

/// What completing quests brings about.
class ProgressEventData final : public AbstractGroupData<ProgressEventMasterData> {
public:
    using Rows = std::vector<const ProgressEventMasterData*>;

    Rows worldMapBackgrounds() const { return rowsOf(ProgressEventType::WorldMapBackground); }
    Rows joiningMagics() const { return rowsOf(ProgressEventType::JoinMagic); }

    /// The address of the last background that the player has reached, if any.
    std::optional<std::string> preferredWorldMapBackground() const;
    /// Whether completing that quest for the first time brings up the review prompt.
    bool requireReview(std::string_view questKey) const;

private:
    Rows rowsOf(ProgressEventType type) const;
};

/// What can be said at home at one stage of the story.
class ProgressConversationData final : public AbstractGroupData<ProgressConversationMasterData> {
public:
    /// On stage at once.
    static constexpr int maxCharacters = 2;

    explicit ProgressConversationData(const ProgressConversationMasterData& firstRow) { add(firstRow); }

    /// The quest that unlocks it; empty from the start.
    const std::string& questKey() const { return first()->quest; }
    /// Everyone but the player, in order of their first line.
    std::vector<EventCharacterType> otherCharacters() const;
    /// One of them at random, or `None`.
    EventCharacterType nextOtherCharacter() const;
    /// One of that character's lines at random, or null.
    const ProgressConversationMasterData* next(EventCharacterType character) const;
};

}  // namespace vesper
