#pragma once

#include "menus/common/WithPrefixedTexts.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class Slider;

/// The volumes of effects and music. They change as the sliders move, and are stored when the dialog closes.
class OptionDialog final : public WithPrefixedTexts<AbstractCommonDialog> {
public:
    /// A gain from 0 to 1 in decibels, with a floor for silence.
    static float toDb(float volume);

    void fields(Fields& f) override;

private:
    void onStart() override;
    void onClosed() override;
    static void bindSlider(Slider& slider, Ref<Text> level, float gain, void (*setVolume)(float));

    Ref<Slider> _seSlider, _bgmSlider;
    Ref<Text> _seLevel, _bgmLevel;
};

}  // namespace vesper
