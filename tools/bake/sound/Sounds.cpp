/*
 * Lists the sounds under the content folder as jobs, and renders a job to encoded clips. Music
 * files make one job each, holding their tunes together, while effect files make one job per
 * recipe. listSounds fixes the addresses and the cache fingerprints; renderSound later reads the
 * source file again and returns clips in the order of those addresses. Clips are judged after a
 * round trip through the encoder.
 */
#include "bake/sound/Sounds.h"

#include "bake/sound/EffectRecipe.h"
#include "bake/sound/Source.h"
#include "bake/sound/Theme.h"
#include "bake/sound/Vorbis.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vesper::bake {
namespace {

namespace fs = std::filesystem;

/// Raise this when a change to the code changes how things sound, so that cached clips are rendered again.
constexpr std::string_view rendererVersion = "sound 1\n";
const std::string musicRoot = "Sounds/BGM/";
const std::string effectRoot = "Sounds/SE/";

constexpr float quietestPeak = -40;
constexpr float loudnessTolerance = 1.5f;
// A limit on seamRoughness: the join may bend at most twice as sharply as the wave around it.
constexpr float worstSeam = 2;

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories list their files in no fixed order. Sorting makes the jobs, and which of two
    // equal names is reported, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

/// Encodes a clip and leaves in `signal` what a player will hear, since the encoding moves peaks and edges.
std::string encodeChecked(Signal& signal, const SourceLine& source) {
    std::string bytes = encodeVorbis(signal);
    signal = decodeVorbis(bytes);
    const float peak = toDecibels(signal.peak());
    if (peak < quietestPeak) source.fail("the sound is silent");
    // 0 dB is full scale, the loudest a sample can be played.
    if (peak >= 0) source.fail(fmt::format("the sound clips, by {:.1f} dB", peak));
    return bytes;
}

std::vector<std::string> renderMusic(const fs::path& file) {
    const Theme theme = readTheme(file);
    std::vector<Signal> clips = renderTheme(theme);
    std::vector<std::string> encoded;
    // Clips and tunes run in parallel, so an index finds the source line to blame. From here on
    // the clips hold the decoded sound.
    for (std::size_t i = 0; i < clips.size(); ++i) encoded.push_back(encodeChecked(clips[i], theme.tunes[i].source));

    // The last tune is the main one, which the others lead into.
    const Tune& main = theme.tunes.back();
    const float loudness = clips.back().loudness();
    if (std::abs(loudness - themeLoudness) > loudnessTolerance) {
        main.source.fail(
            fmt::format("its peaks hold the tune at {:.1f} dB, but themes play at {:.1f} dB", loudness, themeLoudness));
    }
    // Each clip is followed by the main tune, the main tune by itself, so both kinds of join are
    // tested. A theme that does not loop skips this.
    for (std::size_t i = 0; main.loops() && i < clips.size(); ++i) {
        if (seamRoughness(clips[i], clips.back()) > worstSeam) theme.tunes[i].source.fail("the tune's end clicks");
    }
    return encoded;
}

}  // namespace

std::vector<SoundJob> listSounds(const fs::path& contentDir) {
    std::vector<SoundJob> jobs;
    std::set<std::string> taken;
    const auto claim = [&](const std::string& address, const SourceLine& source) {
        // Shared by music and effects, and inserts as it checks, so it is the later definition
        // that gets the error.
        if (!taken.insert(address).second) source.fail(fmt::format("{} is defined twice", address));
        return address;
    };

    for (const fs::path& file : filesIn(contentDir / "music", ".abc")) {
        // The whole file goes into the fingerprint, so an edit to one tune renders the others
        // again too.
        SoundJob job{{}, file, std::string(rendererVersion) + readWhole(file)};
        for (const Tune& tune : readTheme(file).tunes)
            job.addresses.push_back(claim(musicRoot + tune.name, tune.source));
        jobs.push_back(std::move(job));
    }
    for (const fs::path& file : filesIn(contentDir / "sounds", ".yaml")) {
        for (const EffectRecipe& recipe : readEffects(file)) {
            const std::string address = claim(effectRoot + recipe.name, recipe.source);
            // Here the fingerprint covers one recipe, so its neighbours in the file stay cached.
            jobs.push_back({{address}, file, std::string(rendererVersion) + recipe.text});
        }
    }
    return jobs;
}

std::vector<std::string> renderSound(const SoundJob& job) {
    if (job.source.extension() == ".abc") return renderMusic(job.source);
    for (const EffectRecipe& recipe : readEffects(job.source)) {
        // An effect job has exactly one address, given to it by listSounds.
        if (effectRoot + recipe.name != job.addresses.at(0)) continue;
        Signal signal = renderEffect(recipe);
        return {encodeChecked(signal, recipe.source)};
    }
    // Reached when the recipe was renamed or removed after the jobs were listed.
    SourceLine{job.source}.fail(fmt::format("{} is no longer in the file", job.addresses.at(0)));
}

}  // namespace vesper::bake
