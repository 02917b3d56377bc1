#pragma once

#include "assets/sound/BGMType.h"

#include <optional>

namespace vesper {

/// Chooses between the quest's battle music and what a story event asks for. `Invalid` is silence.
class DungeonMusic {
public:
    BGMType questBGM() const { return _bgm; }
    void setQuestBGM(BGMType bgm) { _bgm = bgm; }

    /// The scene applies it at the end of its update, so of several requests in a frame the last one counts.
    void changeEventBGM(BGMType bgm) { _eventBGM = bgm; }
    void clearEventBGM() { _eventBGM.reset(); }

    /// False when no event has asked for any.
    bool applyEventBGM();
    void applyQuestBGM();

private:
    BGMType _bgm = BGMType::Invalid;
    std::optional<BGMType> _eventBGM;
};

}  // namespace vesper
