#pragma once

#include "ui/effects/AbstractFadeObject.h"

namespace vesper {

class Canvas;
class CanvasGroup;

/// A full-screen layer with a canvas of its own, which fades and can keep taps from everything under it.
class Overlay final : public Component {
public:
    Ref<FadeImage> screen() const { return _screen; }
    void setScreen(Ref<FadeImage> screen) { _screen = std::move(screen); }

    bool blocksRaycasts() const;
    void setBlocksRaycasts(bool blocks);

    void fields(Fields& f) override;

private:
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<FadeImage> _screen;
};

}  // namespace vesper
