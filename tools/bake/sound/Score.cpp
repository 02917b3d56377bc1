/*
 * Compiles a tune by running abc2midi and reading the MIDI file it writes. The program's output
 * and its result go to two temporary files; compileScore looks through the first for complaints
 * before it parses the second. MidiReader walks the tracks with ByteReader, turns ticks into
 * seconds, and derives the number of bars from the longest track.
 */
#include "bake/sound/Score.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace vesper::bake {
namespace {

namespace fs = std::filesystem;

// Owns a file on disk and deletes it when it goes out of scope, also when an exception passes.
// Copying is forbidden because the first copy to go would delete the file under the other.
class TemporaryFile {
public:
    TemporaryFile() : _path((fs::temp_directory_path() / "vesperlock-XXXXXX").string()) {
        // Creates the file and replaces the X's in `_path` with its real name. The descriptor is
        // not needed, since the file is later opened by name.
        const int descriptor = mkostemp(_path.data(), O_CLOEXEC);
        if (descriptor < 0) throw std::runtime_error("Cannot make a temporary file like " + _path);
        close(descriptor);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { unlink(_path.c_str()); }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

// Runs a program without a shell, so spaces in a path need no quoting. True means that it started
// and exited with 0. The command is taken by value because the argument list points into its
// strings, which must be writable.
bool run(std::vector<std::string> command, const std::string& outputFile) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened without O_CREAT, so the output file must exist already, as a TemporaryFile does.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

/// Complaints read "Warning in line-char 12-3 : Bar 2 has ...".
void failOnComplaint(const std::string& report, SourceLine source) {
    constexpr std::string_view marker = " in line-char ";
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        if (const auto at = line.find(marker); at != std::string::npos) {
            source.line = std::stoi(line.substr(at + marker.size()));
        }
        source.fail(line);
    }
}

// Reads from the front of a byte range that it does not own, so the bytes must outlive it. The
// numbers are read through take, whose bounds check therefore covers them too.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    bool done() const { return _bytes.empty(); }

    ByteReader take(int count) {
        // A negative count, such as a length with its top bit set, turns into a huge size here and
        // fails the check below.
        const auto size = static_cast<std::size_t>(count);
        if (size > _bytes.size()) throw std::runtime_error("abc2midi wrote a truncated file");
        const ByteReader part(_bytes.substr(0, size));
        _bytes.remove_prefix(size);
        return part;
    }

    int bigEndian(int size) {
        int value = 0;
        // Without the cast, a byte from 0x80 up would be negative and fill the higher bits with
        // ones.
        for (const char byte : take(size)._bytes) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    int variableLength() {
        for (int value = 0;;) {
            const int byte = bigEndian(1);
            // Seven bits come from each byte, and a set top bit says that more follow: 0x81 0x48
            // is 1 * 128 + 72 = 200.
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

private:
    std::string_view _bytes;
};

/// Reads the plain kind of MIDI file that abc2midi writes: no running status, and tempo and metre come first.
class MidiReader {
public:
    Score read(ByteReader file, const SourceLine& source) {
        // Skips the chunk name, its length, the format and the track count; the ticks per quarter
        // follow. Tracks are then read until the bytes run out.
        file.take(12);
        _ticksPerQuarter = file.bigEndian(2);
        double end = 0;
        while (!file.done()) {
            file.take(4);
            end = std::max(end, readTrack(file.take(file.bigEndian(4))));
        }
        _score.barSeconds = _quartersPerBar * _quarterSeconds;
        // Rounded, because the last event may lie slightly off the bar line: with bars of 2
        // seconds, an end at 15.99 makes 8 bars.
        _score.bars = static_cast<int>(std::lround(end / _score.barSeconds));
        if (_score.bars == 0) source.fail("the tune is empty");
        return _score;
    }

private:
    double readTrack(ByteReader track) {
        double seconds = 0;
        while (!track.done()) {
            // Times in the file are distances from the previous event. At 480 ticks and 0.5
            // seconds per quarter, 240 ticks add 0.25 seconds. The tempo must be known by now,
            // since earlier events are not retimed.
            seconds += track.variableLength() * _quarterSeconds / _ticksPerQuarter;
            const int status = track.bigEndian(1);
            if (status == 0xFF) {
                const int type = track.bigEndian(1);
                // The data is taken whole even for types that readMeta ignores, which keeps the
                // reader in step.
                readMeta(type, track.take(track.variableLength()));
                continue;
            }
            MidiEvent event{seconds, status >> 4, status & 0xF, track.bigEndian(1), 0};
            // These two kinds carry one data byte. Reading a second would swallow the start of the
            // next event.
            if (event.kind != MidiEvent::Program && event.kind != MidiEvent::Pressure)
                event.second = track.bigEndian(1);
            _score.events.push_back(event);
        }
        return seconds;
    }

    void readMeta(int type, ByteReader data) {
        constexpr int tempo = 0x51;
        constexpr int metre = 0x58;
        // Stored as microseconds per quarter: 500000 is 0.5 seconds.
        if (type == tempo) _quarterSeconds = data.bigEndian(3) / 1e6;
        if (type == metre) {
            const int beats = data.bigEndian(1);
            // The lower number is stored as a power of two. 6/8 arrives as 6 and 3, giving 24 / 8
            // = 3 quarters.
            _quartersPerBar = std::ldexp(4.0 * beats, -data.bigEndian(1));
        }
    }

    Score _score;
    int _ticksPerQuarter = 0;
    // Until the file says otherwise, MIDI assumes 120 quarters a minute and 4/4.
    double _quarterSeconds = 0.5;
    double _quartersPerBar = 4;
};

}  // namespace

Score compileScore(const SourceLine& tune, int number) {
    const TemporaryFile midi;
    const TemporaryFile report;
    const bool ran =
        run({"abc2midi", fs::absolute(tune.file).string(), std::to_string(number), "-o", midi.path()}, report.path());
    // Comes before the check of `ran`, because a complaint names a line of the tune while a failed
    // run does not.
    failOnComplaint(readWhole(report.path()), tune);
    if (!ran) tune.fail("abc2midi failed; is the package abcmidi installed?");
    return MidiReader().read(ByteReader(readWhole(midi.path())), tune);
}

}  // namespace vesper::bake
