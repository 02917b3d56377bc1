/*
 * Bakes a content folder that holds a single tune or sound table, then checks the resulting clips
 * or the complaint. bakeSound() writes the file, lists the folder and renders the first sound
 * found, while tune() builds the ABC text around the notes. The clips come back Vorbis encoded, so
 * lengths and seams are measured after decoding.
 */
#include "bake/sound/Sounds.h"

#include "bake/sound/Vorbis.h"
#include "engine/platform/testing/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vesper::bake {
namespace {

/// The clips of a content folder that holds this one file.
std::vector<std::string> bakeSound(const std::string& name, const std::string& text) {
    const TemporaryFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    // If nothing is listed, at() throws std::out_of_range, which is not a std::runtime_error and
    // so cannot pass for an expected refusal below.
    return renderSound(listSounds(folder.path()).at(0));
}

/// Bars last two seconds, and the notes begin on the seventh line.
std::string tune(int number, const std::string& title, const std::string& notes) {
    return "X:" + std::to_string(number) + "\nT:" + title + "\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + notes + "\n\n";
}

TEST(Sounds, ThemesAreCutToWholeBarsAndJoinSmoothly) {
    const std::string flute = "%%MIDI program 73\n";
    const std::string loop = flute + "|: c4 | d4 | e4 | f4 | g4 | f4 | e4 | d4 :|";
    const auto clips = bakeSound("music/A.abc", tune(1, "A_Intro", flute + "G4 |") + tune(2, "A_Loop", loop));
    const Signal intro = decodeVorbis(clips.at(0));
    const Signal body = decodeVorbis(clips.at(1));
    EXPECT_EQ(intro.frames(), Signal::framesIn(6));
    // Eight bars of two seconds, played twice because of the repeat signs, make 32 seconds.
    EXPECT_EQ(body.frames(), Signal::framesIn(32));
    EXPECT_LT(seamRoughness(intro, body), 2);
    // This guards the measure itself: the same limit of 2 that a good seam stays under must be
    // exceeded by a bad one.
    EXPECT_GT(seamRoughness(body, body.slice(30, 2000)), 2) << "a seam that is 30 samples off must be noticed";
}

TEST(Sounds, WrongContentIsRefusedWithFileAndLine) {
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"music/A.abc", tune(1, "A", "c4 | c3 | c4 |"), "A.abc:7: Warning"},
        {"music/A.abc", tune(1, "A", "V:1\nc4 | c4 |\nV:2\nC4 |"), "A.abc:11: Warning"},
        {"music/A.abc", tune(1, "A_Loop", "c4 |"), "A.abc:1: a loop needs 30 seconds"},
        {"music/A.abc", tune(1, "A", "%%MIDI program 73\n%%MIDI control 7 0\nc4 |"), "A.abc:1: the sound is silent"},
        {"sounds/a.yaml", "A:\n  layers:\n    - {kazoo: C4}", "a.yaml:3: unknown key or instrument 'kazoo'"},
        {"sounds/a.yaml", "A:\n  layers:\n    - {harp: H4}", "a.yaml:3: 'H4' is not a note"},
        {"sounds/a.yaml", "A:\n  layers:\n    - {tone: [440], length: -1}", "a.yaml:3: expected"},
        {"sounds/a.yaml", "A: {layers: [{harp: C4}]}\nA: {layers: [{harp: D4}]}", "a.yaml:2: Sounds/SE/A is defined"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { bakeSound(c.file, c.text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.message)));
    }
}

}  // namespace
}  // namespace vesper::bake
