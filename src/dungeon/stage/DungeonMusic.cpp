#include "dungeon/stage/DungeonMusic.h"

#include "assets/R.h"
#include "assets/sound/SoundManager.h"

namespace vesper {
namespace {

/// A frame later, so that the music does not begin during the stall of a change of scenery.
void switchTo(BGMType bgm) {
    if (bgm == BGMType::Invalid) {
        SoundManager::instance()->stopBGM();
    } else {
        AbstractBehaviour::delayedAction([bgm] { R::playBGM(bgm); });
    }
}

}  // namespace

bool DungeonMusic::applyEventBGM() {
    if (!_eventBGM) return false;
    switchTo(*std::exchange(_eventBGM, std::nullopt));
    return true;
}

void DungeonMusic::applyQuestBGM() {
    switchTo(_bgm);
    clearEventBGM();
}

}  // namespace vesper
