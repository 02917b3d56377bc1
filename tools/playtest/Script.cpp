/*
 * Reads a script into one flat list of commands, with included files put in place of their include
 * lines. `appendLines` reads line by line and calls itself for includes, while `splitWords` cuts a
 * line into a command and its arguments. Each line keeps its own file, number and text, so
 * messages and relative paths stay right after the merge. Arguments stay text until a command asks
 * for one through the accessors, which throw when it is missing or unusable.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>

namespace vesper {
namespace {

// The first script has depth 0, so files can be nested 16 deep below it.
constexpr int maxIncludeDepth = 16;
// The carriage return is here because `std::getline` leaves it at the end of lines from Windows
// files.
constexpr const char* blanks = " \t\r";

/// Takes a quoted word off the front of `rest`.
ScriptWord takeQuoted(std::string_view& rest) {
    ScriptWord word{.text = {}, .quoted = true};
    // Starts at 1 to skip the opening quote, which the caller has seen.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        const bool isEscape = rest[i] == '\\' && i + 1 < rest.size();
        if (isEscape) ++i;
        // A backslash and n give a line break; any other escaped character stands for itself,
        // which is how quotes and backslashes get in. The word "a\"b" becomes a"b.
        word.text += isEscape && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw PlaytestFailure("a quote is not closed");
}

ScriptWord takePlain(std::string_view& rest) {
    // With no blank left, the word runs to the end of the line.
    const std::string_view word = rest.substr(0, rest.find_first_of(blanks));
    rest.remove_prefix(word.size());
    return {std::string(word)};
}

void splitWords(ScriptLine& line) {
    std::string_view rest = line.text;
    while (true) {
        // At the end of the line the search gives `npos`, and the smaller value empties `rest`.
        rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size()));
        // A # opens a comment only where a word would begin, so a#b is an ordinary word.
        if (rest.empty() || rest.front() == '#') return;
        if (line.command.empty()) {
            line.command = takePlain(rest).text;
        } else {
            line.arguments.push_back(rest.front() == '"' ? takeQuoted(rest) : takePlain(rest));
        }
    }
}

std::ifstream openScript(const std::filesystem::path& file) {
    std::ifstream input(file);
    // On some systems a folder opens like a file and fails only when read.
    if (!input || std::filesystem::is_directory(file)) throw PlaytestFailure("cannot read " + file.string());
    return input;
}

void appendLines(Script& script, std::istream& input, const std::filesystem::path& name, int depth) {
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers right.
        ScriptLine line{.file = name, .number = ++number, .text = text, .command = {}, .arguments = {}};
        std::ifstream included;
        try {
            splitWords(line);
            if (line.command == "include") {
                if (depth >= maxIncludeDepth) throw PlaytestFailure("the includes form a loop");
                included = openScript(line.pathAt(0));
            }
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(fmt::format("{}\n  {}", line.describe(), failure.what()));
        }
        if (included.is_open()) {
            // Outside the `try`, so a failure in an included file names the line it happened on,
            // without every include line above it.
            appendLines(script, included, line.pathAt(0), depth + 1);
        } else if (!line.command.empty()) {
            script.push_back(std::move(line));
        }
    }
}

}  // namespace

const ScriptWord& ScriptLine::word(std::size_t index) const {
    if (index >= arguments.size()) throw PlaytestFailure("an argument is missing");
    return arguments[index];
}

double ScriptLine::numberAt(std::size_t index) const {
    const std::string& digits = word(index).text;
    const char* end = digits.data() + digits.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole word must be a number, so 12px is refused. The negated comparison also turns away
    // NaN, for which every comparison is false.
    if (error != std::errc() || stop != end || !(std::abs(value) < 1e10)) {
        throw PlaytestFailure(fmt::format("'{}' is not a usable number", digits));
    }
    return value;
}

std::filesystem::path ScriptLine::pathAt(std::size_t index) const {
    return (file.parent_path() / word(index).text).lexically_normal();
}

std::string ScriptLine::textFrom(std::size_t index) const {
    std::string joined;
    // Words are joined by single spaces, whatever stood between them, and without their quotes. An
    // index past the end gives an empty text.
    for (std::size_t i = index; i < arguments.size(); ++i) joined += (i > index ? " " : "") + arguments[i].text;
    return joined;
}

std::string ScriptLine::describe() const {
    return fmt::format("{}:{}: {}", file.string(), number, text);
}

Script readScript(const std::filesystem::path& file) {
    // Standard input has no folder, so its relative paths start from the working folder.
    if (file == "-") return readScript(std::cin, "stdin");
    std::ifstream input = openScript(file);
    return readScript(input, file);
}

Script readScript(std::istream& input, const std::filesystem::path& name) {
    Script script;
    appendLines(script, input, name, 0);
    return script;
}

}  // namespace vesper
