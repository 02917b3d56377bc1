#pragma once

#include "engine/core/Asset.h"
#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class Image;
class ScrollRect;
class Sprite;

/// The ending's strip of pictures, which passes over the stage in unscaled time. The pictures keep the shape of the
/// template's and are as high as the view, so that a taller screen shows no empty band above or below them.
class EndingView final : public AbstractUIComponent {
public:
    /// Begins to load the pictures. One that fails to load is left out.
    void initialize();
    bool isReady() const { return _isReady; }
    void add(AssetPtr<Sprite> sprite);

    void play();
    bool isDone() const { return _isDone; }

    void fields(Fields& f) override;

private:
    void onStart() override;
    void onRectChanged() override;
    void fit(Object& picture) const;
    Routine coInitialize();
    Routine coPlay();

    Ref<ScrollRect> _scrollRect;
    /// What each picture is a copy of.
    Ref<Image> _image;
    bool _isReady = false;
    bool _isDone = false;
};

}  // namespace vesper
