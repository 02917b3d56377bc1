#include "bake/sound/Theme.h"

#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vesper::bake {
namespace {

/// How long the hall and the bells ring on after a tune's last bar.
constexpr double tailSeconds = 4;
constexpr double shortestLoopSeconds = 30;
constexpr float highestPeak = -1.5f;

Signal perform(const Score& score) {
    Signal signal = playOnSampler(score.events, score.seconds() + tailSeconds, Acoustics::Hall);
    const std::size_t fade = Signal::framesIn(1) * 2;
    for (std::size_t i = 0; i < fade; ++i) {
        signal.samples[signal.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return signal;
}

/// What rings on past the end is heard over the beginning.
Signal foldTail(const Signal& performance, std::size_t frames) {
    Signal loop = performance.slice(0, frames);
    loop.mix(performance.slice(frames, frames), 0);
    return loop;
}

// The loop's first bars are heard under the intro's tail once, and under the loop's own tail ever after. So the
// intro clip takes those bars with it, and the loop clip starts after them and ends with them.
std::vector<Signal> cutClips(const Theme& theme) {
    const Tune& main = theme.tunes.back();
    const Score score = compileScore(main.source, main.number);
    Signal performance = perform(score);
    if (!main.loops()) {
        performance.trimTail();
        return {performance};
    }
    if (score.seconds() < shortestLoopSeconds) {
        main.source.fail(fmt::format("a loop needs {} seconds, not {:.1f}", shortestLoopSeconds, score.seconds()));
    }
    const Signal loop = foldTail(performance, Signal::framesIn(score.seconds()));
    if (theme.tunes.size() == 1) return {loop};

    const std::size_t shared = Signal::framesIn(std::ceil(tailSeconds / score.barSeconds) * score.barSeconds);
    const Score introScore = compileScore(theme.tunes.front().source, theme.tunes.front().number);
    Signal intro = perform(introScore);
    intro.mix(performance.slice(0, shared), Signal::framesIn(introScore.seconds()));
    Signal turned = loop.slice(shared, loop.frames());
    turned.mix(loop.slice(0, shared), turned.frames());
    return {intro, turned};
}

}  // namespace

Theme readTheme(const std::filesystem::path& file) {
    Theme theme;
    std::istringstream lines(readWhole(file));
    SourceLine source{file};
    for (std::string line; std::getline(lines, line); ++source.line) {
        std::istringstream value(line.substr(std::min<std::size_t>(2, line.size())));
        if (line.starts_with("X:")) {
            Tune& tune = theme.tunes.emplace_back(Tune{"", 0, source});
            if (!(value >> tune.number)) source.fail("X: needs the tune's number");
        } else if (line.starts_with("T:") && !theme.tunes.empty() && theme.tunes.back().name.empty()) {
            value >> theme.tunes.back().name;
        }
    }

    for (const Tune& tune : theme.tunes) {
        if (tune.name.empty()) tune.source.fail("the tune needs a T: line with its clip's name");
    }
    const bool introAndLoop = theme.tunes.size() == 2 && !theme.tunes[0].loops() && theme.tunes[1].loops();
    if (theme.tunes.size() != 1 && !introAndLoop) SourceLine{file}.fail("expected one tune, or an intro and a loop");
    return theme;
}

std::vector<Signal> renderTheme(const Theme& theme) {
    std::vector<Signal> clips = cutClips(theme);
    float decibels = themeLoudness - clips.back().loudness();
    for (const Signal& clip : clips) decibels = std::min(decibels, highestPeak - toDecibels(clip.peak()));
    // Capped, or a tune that only hisses would be raised until it passed for music.
    for (Signal& clip : clips) clip.amplify(toGain(std::min(decibels, 40.0f)));
    return clips;
}

}  // namespace vesper::bake
