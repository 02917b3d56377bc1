#pragma once

#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class Image;
class MedalData;

/// A medal's picture, which can be tapped.
class MedalListCell final : public AbstractFrameExclusionDataCell<const MedalData*> {
public:
    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    Ref<Image> _medalImage;
};

/// The medals that the player holds.
class MedalListScrollView final : public AbstractScrollViewOf<const MedalData*, MedalListCell> {};

}  // namespace vesper
