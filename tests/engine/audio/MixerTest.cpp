/*
 * Listens to what the mixer puts out and compares it with the samples of one clip. Sounds are
 * started through a source or the mixer itself, and listen then draws the output, which also moves
 * playback on. Tests that measure twice hear a sound out first, so that it does not mix into the
 * next measurement.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Storage.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace vesper {
namespace {

class MixerTest : public EngineTest {
protected:
    MixerTest() { source->setClip(clip); }

    Mixer& mixer = engine().get<Mixer>();
    // Members are initialised in the order of declaration, and the next two depend on it: samples
    // need the clip, and frames need the samples, which hold one value per channel for each frame.
    AssetPtr<AudioClip> clip = engine().get<Storage>().find<AudioClip>("SE_tap");
    std::vector<float> samples = samplesOf(*clip);
    std::size_t frames = samples.size() / Mixer::channels;
    Ref<AudioSource> source = Object::create("Source")->add<AudioSource>();
};

TEST_F(MixerTest, AScheduledSoundStartsOnItsSampleAndLoopsWithoutAGap) {
    constexpr std::size_t delay = 12345;
    // After a hundred hours a float could no longer tell neighbouring samples apart, yet the start
    // still has to be exact.
    mixer.advance(100 * 3600.0);
    source->setLoop(true);
    source->playScheduled(mixer.time() + static_cast<double>(delay) / Mixer::sampleRate);

    // Begins as zeros, the silence before the start.
    std::vector<float> expected(delay * Mixer::channels);
    for (int pass = 0; pass < 3; ++pass) expected.insert(expected.end(), samples.begin(), samples.end());
    EXPECT_EQ(listen(delay + 3 * frames), expected);
}

TEST_F(MixerTest, ClearingTheClipOrDestroyingTheSourceSilencesIt) {
    source->playScheduled(0.05);
    source->setClip(nullptr);
    EXPECT_EQ(peakOf(listen(frames)), 0);

    // The clip is handed over here, as the source no longer has one of its own.
    source->playOneShot(clip);
    EXPECT_GT(peakOf(listen(500)), 0);
    source->object().destroyImmediately();
    EXPECT_GT(peakOf(listen(500)), 0) << "it dies away rather than clicks";
    EXPECT_EQ(peakOf(listen(frames)), 0);
}

TEST_F(MixerTest, OneShotsAddUpButNeverClip) {
    source->playOneShot(clip);
    source->playOneShot(clip, 0.5f);
    EXPECT_FLOAT_EQ(peakOf(listen(frames)), 1.5f * peakOf(samples));

    for (int i = 0; i < 30; ++i) source->playOneShot(clip);
    // Thirty voices at full volume are held between 0.9 and 1 instead of adding up.
    EXPECT_NEAR(peakOf(listen(frames)), 0.95f, 0.05f);
}

TEST_F(MixerTest, ParametersAndSnapshotsSetTheLevel) {
    const auto level = [&] {
        // Dividing by the clip's own peak leaves just the gain.
        mixer.play({.clip = clip, .group = "Effects"});
        return peakOf(listen(frames)) / peakOf(samples);
    };
    mixer.configure({{"Effects", "Level"}}, {{"Normal", 0}, {"Mute", -80}});
    EXPECT_TRUE(mixer.setParameter("Level", -20));
    EXPECT_FALSE(mixer.setParameter("Level", NAN));
    EXPECT_FALSE(mixer.setParameter("Other", 0));
    // -20 dB is 10^(-20/20) = 0.1, and the two refused calls have not changed it.
    EXPECT_NEAR(level(), 0.1f, 1e-5);

    mixer.transitionTo("Mute", 10);
    mixer.advance(5);
    // The fade runs evenly in gain, not in decibels: halfway to silence is 0.5, times the
    // parameter's 0.1. At its end, -80 counts as exactly 0.
    EXPECT_NEAR(level(), 0.05f, 1e-3);
    mixer.advance(5);
    EXPECT_EQ(level(), 0);
}

TEST_F(MixerTest, FramesMoveTheClockOnlyWithoutADevice) {
    // Stopping the game's time must not stop the sound.
    engine().clock().setTimeScale(0);
    source->play();
    step();
    EXPECT_TRUE(source->isPlaying());
    step(19);
    EXPECT_FALSE(source->isPlaying());

    mixer.setDeviceAttached(true);
    step(20);
    // The first 20 frames made up 1 second. With a device attached, the next 20 add nothing.
    EXPECT_NEAR(mixer.time(), 1, 1e-4);
}

TEST_F(MixerTest, DamagedClipsAreRefused) {
    EXPECT_THROW(AudioClip(""), std::runtime_error);
    EXPECT_THROW(AudioClip(std::string(clip->bytes().substr(0, 200))), std::runtime_error);
}

}  // namespace
}  // namespace vesper
