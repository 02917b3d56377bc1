/*
 * Binds the layer for UI effects, and asserts once the base has woken that it is set.
 */
#include "dungeon/stage/DungeonUIRoot.h"

#include "app/util/DebugUtil.h"

namespace vesper {

void DungeonUIRoot::fields(Fields& f) {
    UIRoot::fields(f);
    f("uiEffectRoot", _uiEffectRoot);
}

void DungeonUIRoot::onWake() {
    UIRoot::onWake();
    DebugUtil::assertThat(static_cast<bool>(_uiEffectRoot), "_uiEffectRoot is null.");
}

}  // namespace vesper
