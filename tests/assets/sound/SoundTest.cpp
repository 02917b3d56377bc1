/*
 * Listens to what the mixer puts out while music and effects are requested through `R`, and
 * compares it with the clips themselves or merely with silence. Two clocks matter: `listen` and
 * `Mixer::advance` move the sound on, while `step` moves the game's time, which decides how soon
 * an effect may be heard again. Volumes are checked across a restart of the engine.
 */
#include "GameTypes.h"
#include "assets/R.h"
#include "assets/sound/BGMData.h"
#include "assets/sound/SoundManager.h"
#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace vesper {
namespace {

// In frames; a buffer holds `Mixer::channels` floats for each of them.
constexpr std::size_t second = Mixer::sampleRate;

class SoundTest : public EngineTest {
protected:
    SoundTest() : EngineTest(registerGameTypes) {}

    // A clip shorter than `frames` is padded with silence.
    static std::vector<float> opening(R::BGM key, std::size_t frames) {
        std::vector<float> samples = samplesOf(*R::load<AudioClip>(key));
        samples.resize(frames * Mixer::channels);
        return samples;
    }

    /// Whether `play` makes a sound, once whatever was sounding has ended. No game time passes.
    static bool sounds(const std::function<void()>& play) {
        engine().get<Mixer>().advance(5);
        play();
        return peakOf(listen(second / 2)) > 0;
    }
};

TEST_F(SoundTest, EveryThemeHasARow) {
    for (const BGMType type : enumValues<BGMType>()) {
        EXPECT_EQ(BGMTypeExtension::getData(type) != nullptr, type != BGMType::Invalid) << enumName(type);
    }
}

TEST_F(SoundTest, IntroAndLoopJoinToTheSample) {
    // A theme is preceded by a tenth of a second of silence, and these zeros stand for it.
    std::vector<float> expected(second / 10 * Mixer::channels);
    for (const auto& part :
         {samplesOf(*R::load<AudioClip>(R::BGM::Battle1_Intro)), opening(R::BGM::Battle1_Loop, second)}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    // Moves the mixer to an uneven position, so that the theme does not begin at a round frame.
    listen(777);
    R::playBGM(BGMType::Battle1);
    EXPECT_EQ(listen(expected.size() / Mixer::channels), expected);
}

TEST_F(SoundTest, AThemeGoesOnWhenAskedAgainAndFadesUnderTheNext) {
    const std::vector<float> home = opening(R::BGM::Home_Loop, 2 * second);
    R::playBGM(BGMType::Home);
    listen(second);
    R::playBGM(BGMType::Home, 0.5f);
    // The second half of the clip follows without a break, so the repeated request has not
    // restarted it.
    EXPECT_EQ(listen(second), std::vector(home.begin() + second * Mixer::channels, home.end()));

    // The intro waits a tenth of a second, so what is heard until then is the old theme.
    engine().clock().setTimeScale(0);
    R::playBGM(BGMType::Battle1);
    EXPECT_GT(peakOf(listen(second / 20)), 0);
    R::playBGM(BGMType::Invalid);
    // The old theme must die away even though the time scale is 0.
    step(5);
    EXPECT_FALSE(sounds([] {}));
}

TEST_F(SoundTest, AThemeIsNotLostWhenEveryPairIsFading) {
    // No step lies between these requests, so the earlier themes have had no time to fade out when
    // the last one arrives.
    for (const BGMType type :
         {BGMType::Home, BGMType::WorldMap, BGMType::VS_Boss, BGMType::Invalid, BGMType::VS_Boss}) {
        R::playBGM(type);
    }
    step(10);
    EXPECT_TRUE(sounds([] {}));
}

TEST_F(SoundTest, TheFailureThemePlaysOnce) {
    EXPECT_TRUE(sounds([] { R::playBGM(BGMType::QuestFailed); }));
    // Lets the theme run out; asking for it again must not start it anew.
    engine().get<Mixer>().advance(20);
    EXPECT_FALSE(sounds([] { R::playBGM(BGMType::QuestFailed); }));
}

TEST_F(SoundTest, EffectsAreThinnedOut) {
    EXPECT_TRUE(sounds([] { R::playSE(R::SE::Common_Select); }));
    EXPECT_TRUE(sounds([] { R::playSE("SE_scroll"); }));
    step(1, 0.05);
    // The name and the enum value share one interval: 0.05 s after the first play is too soon,
    // 0.05 + 0.07 = 0.12 s is enough.
    EXPECT_FALSE(sounds([] { R::playSE("Common_Select"); }));
    EXPECT_TRUE(sounds([] { R::playSE(R::SE::Common_Scroll); })) << "it is shorter than the interval";
    step(1, 0.07);
    EXPECT_TRUE(sounds([] { R::playSE("Common_Select"); }));
    EXPECT_FALSE(sounds([] { R::playSE("NoSuchSound"); }));

    step(3);
    // Ten different effects may start without game time passing, and the eleventh is dropped.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(sounds([i] { R::playSE(static_cast<R::SE>(i)); }), i < 10) << i;
    step(3);
    EXPECT_TRUE(sounds([] { R::playSE(static_cast<R::SE>(10)); }));
}

TEST_F(SoundTest, SavedVolumesSurviveARestartAndMuteLeavesThemAlone) {
    R::setSeVolume(-80);
    R::setBgmVolume(-20);
    R::saveSoundConfig();
    // Set after saving, so the restart must lose it.
    R::setBgmVolume(-3);
    restartEngine();
    R::restoreSoundConfig();
    EXPECT_EQ(R::bgmVolume(), -20);
    EXPECT_FALSE(sounds([] { R::playSE(R::SE::Common_Decide); }));
    R::playBGM(BGMType::Home);
    // -20 dB is a factor of 10^(-20 / 20) = 0.1.
    EXPECT_NEAR(peakOf(listen(second)), 0.1f * peakOf(opening(R::BGM::Home_Loop, second)), 1e-5);

    SoundManager::instance()->setMute(true, 0.5f);
    EXPECT_FALSE(sounds([] {}));
    SoundManager::instance()->setMute(false, 0.5f);
    EXPECT_TRUE(sounds([] {}));
    EXPECT_EQ(R::bgmVolume(), -20);
}

}  // namespace
}  // namespace vesper
