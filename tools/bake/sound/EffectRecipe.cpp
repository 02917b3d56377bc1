/*
 * Reads a YAML file of named effect recipes into EffectRecipe values and checks them on the way,
 * so that synthesis can rely on the ranges. Control runs down the document: readEffects loads the
 * file, readRecipe takes one name with its body, readLayer one layer, and readNotes the chords of
 * an instrument. A mistake found at any depth is thrown as a YAML exception carrying its place in
 * the text. readEffects catches it and reports it against the file and line.
 */
#include "bake/sound/EffectRecipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <sstream>

namespace vesper::bake {
namespace {

// The pointer to member lets one table both name a field and bound it, so a new numeric key needs
// one more row and no new code. Both bounds are allowed values.
struct NumberKey {
    float EffectLayer::* member;
    float lowest;
    float highest;
};

// Synthesis leans on these bounds: it divides by attack and focus, so neither may reach 0, and
// repeat is cut to a whole number, so 2.9 plays twice.
const std::map<std::string, NumberKey> layerNumbers = {
    {"at", {&EffectLayer::at, 0, 5}},
    {"length", {&EffectLayer::length, 0.01f, 5}},
    {"attack", {&EffectLayer::attack, 0.001f, 5}},
    {"gain", {&EffectLayer::gain, -60, 20}},
    {"every", {&EffectLayer::every, 0, 2}},
    {"repeat", {&EffectLayer::repeat, 1, 64}},
    {"rise", {&EffectLayer::rise, 0.5f, 2}},
    {"bright", {&EffectLayer::bright, 0, 4}},
    {"focus", {&EffectLayer::focus, 0.5f, 30}},
    {"wobble", {&EffectLayer::wobble, 0, 100}},
};

// Programs count from 0 here, as they do in a MIDI message, where printed lists often count from
// 1.
const std::map<std::string, int> programs = {
    {"celesta", 8},  {"glockenspiel", 9}, {"musicBox", 10}, {"vibraphone", 11}, {"marimba", 12},    {"bells", 14},
    {"tremolo", 44}, {"pizzicato", 45},   {"harp", 46},     {"timpani", 47},    {"strings", 48},    {"choir", 52},
    {"trumpet", 56}, {"horn", 60},        {"bassoon", 70},  {"flute", 73},      {"woodblock", 115}, {"taiko", 116},
};

const std::map<std::string, int> drumKeys = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"crash", 49}, {"tambourine", 54}, {"triangle", 81},
};

[[noreturn]] void reject(const YAML::Node& node, const std::string& message) {
    throw YAML::Exception(node.Mark(), message);
}

// The test is negated so that NaN, which fails both comparisons, is rejected too.
float numberIn(const YAML::Node& node, float lowest, float highest) {
    const auto value = node.as<float>();
    if (!(value >= lowest && value <= highest)) reject(node, fmt::format("expected {} to {}", lowest, highest));
    return value;
}

/// "C4" is middle C; "F#5" and "Bb2" are what they seem.
std::optional<int> keyOf(const std::string& note) {
    if (drumKeys.contains(note)) return drumKeys.at(note);
    if (note.size() < 2 || note.size() > 3 || note.back() < '0' || note.back() > '8') return std::nullopt;
    // The place of the letter in the string is its number of semitones above C, with the gaps
    // standing for the black keys: E is 4, F is 5. The accidental works likewise but is one too
    // high, flat 0, plain 1 and sharp 2, which the final - 1 takes back.
    const auto step = std::string_view("C D EF G A B").find(note[0]);
    const auto accidental = note.size() == 3 ? std::string_view("b #").find(note[1]) : 1;
    if (step == std::string_view::npos || accidental == std::string_view::npos) return std::nullopt;
    // "C4" gives 5 * 12 + 0 + 1 - 1 = 60, "F#5" gives 6 * 12 + 5 + 2 - 1 = 78, and "Bb2" gives 3 *
    // 12 + 11 + 0 - 1 = 46.
    return (note.back() - '0' + 1) * 12 + static_cast<int>(step + accidental) - 1;
}

std::vector<std::vector<int>> readNotes(const YAML::Node& node) {
    std::vector<std::vector<int>> chords;
    std::istringstream words(node.as<std::string>());
    for (std::string word; words >> word;) {
        std::vector<int>& chord = chords.emplace_back();
        // The empty chord stays in the list as a rest, because playNotes moves on in time for it
        // too. "C4+E4 - G4" becomes {60, 64}, {}, {67}.
        if (word == "-") continue;
        std::istringstream notes(word);
        for (std::string note; std::getline(notes, note, '+');) {
            const std::optional<int> key = keyOf(note);
            if (!key) reject(node, fmt::format("'{}' is not a note", note));
            chord.push_back(*key);
        }
    }
    return chords;
}

EffectLayer readLayer(const YAML::Node& node) {
    if (!node.IsMap()) reject(node, "a layer is a map");
    EffectLayer layer;
    int sources = 0;
    for (const auto& entry : node) {
        const auto key = entry.first.as<std::string>();
        if (const auto number = layerNumbers.find(key); number != layerNumbers.end()) {
            layer.*number->second.member = numberIn(entry.second, number->second.lowest, number->second.highest);
            continue;
        }
        // Whatever is not a number key must name the source of the sound. Counting them here lets
        // the check after the loop catch a layer with two sources or none.
        ++sources;
        if (key == "tone" || key == "noise") {
            layer.kind = key == "tone" ? EffectLayer::Kind::Tone : EffectLayer::Kind::Noise;
            for (const auto& hertz : entry.second) layer.hertz.push_back(numberIn(hertz, 20, 12000));
        } else if (key == "drums" || programs.contains(key)) {
            layer.kind = EffectLayer::Kind::Instrument;
            // For drums the program stays unset, which is how playNotes knows to use the drum
            // channel.
            if (key != "drums") layer.program = programs.at(key);
            layer.notes = readNotes(entry.second);
        } else {
            reject(entry.first, fmt::format("unknown key or instrument '{}'", key));
        }
    }
    // A bare "tone: 440" ends up here as well: iterating over a scalar yields nothing, so hertz
    // stays empty.
    if (sources != 1 || (layer.hertz.empty() && layer.notes.empty())) {
        reject(node, "a layer needs exactly one of: tone: [Hz...], noise: [Hz...], an instrument with its notes");
    }
    // The envelope divides by length - attack. This waits until the whole map is read, since the
    // keys come in any order and either value may be the default.
    if (layer.attack >= layer.length) reject(node, "the attack must be shorter than the length");
    return layer;
}

EffectRecipe readRecipe(const YAML::Node& name, const YAML::Node& body, const std::filesystem::path& file) {
    EffectRecipe recipe;
    recipe.name = name.as<std::string>();
    // YAML marks count lines from 0, source lines from 1.
    recipe.source = {file, name.Mark().line + 1};
    // This text becomes part of the cache key in listSounds. Being dumped from the parsed body, it
    // does not change when a comment or another recipe in the file does.
    recipe.text = YAML::Dump(body);
    if (!body.IsMap()) reject(name, "a recipe is a map");
    for (const auto& entry : body) {
        const auto key = entry.first.as<std::string>();
        if (key == "level") {
            recipe.level = numberIn(entry.second, -36, -10);
        } else if (key == "room") {
            recipe.room = numberIn(entry.second, 0, 1);
        } else if (key == "layers") {
            for (const auto& layer : entry.second) recipe.layers.push_back(readLayer(layer));
        } else {
            reject(entry.first, fmt::format("unknown key '{}'", key));
        }
    }
    if (recipe.layers.empty()) reject(name, "the recipe has no layers");
    return recipe;
}

}  // namespace

std::vector<EffectRecipe> readEffects(const std::filesystem::path& file) {
    try {
        const YAML::Node root = YAML::Load(readWhole(file));
        if (!root.IsMap()) reject(root, "expected recipes by name");
        std::vector<EffectRecipe> recipes;
        for (const auto& entry : root) recipes.push_back(readRecipe(entry.first, entry.second, file));
        return recipes;
    } catch (const YAML::Exception& error) {
        SourceLine{file, std::max(error.mark.line + 1, 1)}.fail(error.msg);
    }
}

}  // namespace vesper::bake
