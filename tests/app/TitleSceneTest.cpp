/*
 * Listens to the title for one sample rate's worth of sound and expects more than silence.
 */
#include "engine/audio/Mixer.h"
#include "support/Listening.h"
#include "support/TitleTest.h"

namespace vesper {
namespace {

TEST_F(TitleTest, MusicPlaysOnTheTitle) {
    EXPECT_GT(peakOf(listen(Mixer::sampleRate)), 0.01f);
}

}  // namespace
}  // namespace vesper
