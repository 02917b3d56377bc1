#pragma once

#include "ui/base/UIRoot.h"

namespace vesper {

/// The dungeon's UI root, with a layer for the numbers and balloons that appear over characters.
class DungeonUIRoot final : public UIRoot {
public:
    const Ref<Object>& uiEffectRoot() const { return _uiEffectRoot; }

    void fields(Fields& f) override;

private:
    void onWake() override;

    Ref<Object> _uiEffectRoot;
};

}  // namespace vesper
