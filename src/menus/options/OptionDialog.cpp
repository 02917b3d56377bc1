/*
 * Ties two sliders to the sound volumes. The volumes are held in decibels while the sliders work
 * in gain, so `onStart` converts one way and the slider's listener converts back through `toDb`. A
 * move takes effect at once, but the configuration is saved only in `onClosed`.
 */
#include "menus/options/OptionDialog.h"

#include "app/util/DebugUtil.h"
#include "app/util/MathUtil.h"
#include "assets/R.h"
#include "engine/widgets/Slider.h"

namespace vesper {
namespace {

std::string percentage(float gain) {
    return fmt::format("{:.0f}%", gain * 100);
}

}  // namespace

float OptionDialog::toDb(float volume) {
    constexpr float silence = -80;
    // Zero gain has no finite value in decibels, so it is mapped to the floor.
    return MathUtil::equals(volume, 0) ? silence : MathUtil::toDb(volume, true);
}

void OptionDialog::fields(Fields& f) {
    WithPrefixedTexts::fields(f);
    f("seSlider", _seSlider);
    f("bgmSlider", _bgmSlider);
    f("seLevel", _seLevel);
    f("bgmLevel", _bgmLevel);
}

void OptionDialog::onStart() {
    WithPrefixedTexts::onStart();
    const float seGain = MathUtil::fromDb(R::seVolume(), true);
    const float bgmGain = MathUtil::fromDb(R::bgmVolume(), true);
    DebugUtil::logFormat("Convert volume (SE: {0} => {1}, BGM: {2} => {3})", R::seVolume(), seGain, R::bgmVolume(),
                         bgmGain);
    bindSlider(*_seSlider, _seLevel, seGain, R::setSeVolume);
    bindSlider(*_bgmSlider, _bgmLevel, bgmGain, R::setBgmVolume);
}

void OptionDialog::onClosed() {
    WithPrefixedTexts::onClosed();
    R::saveSoundConfig();
}

void OptionDialog::bindSlider(Slider& slider, Ref<Text> level, float gain, void (*setVolume)(float)) {
    // Set before the listener is added, so that opening the dialog neither changes the volume nor
    // plays the sound.
    slider.setValueWithoutNotify(gain * slider.maxValue());
    level->setText(percentage(gain));
    slider.onValueChanged().add([level, setVolume, max = slider.maxValue()](float value) {
        // With a maximum of 10, a value of 4 is a gain of 0.4 and reads 40%.
        setVolume(toDb(value / max));
        level->setText(percentage(value / max));
        // A frame later, so that it is heard at the new level.
        delayedAction([] { R::playSE(R::SE::Common_Select); });
    });
}

}  // namespace vesper
