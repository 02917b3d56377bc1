#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesper {

/// Ends a playtest. Whoever catches it adds the script's line, a dump and a screenshot.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptWord {
    /// Without its quotes, and with \n, \" and \\ resolved.
    std::string text;
    bool quoted = false;
};

/// One command with its arguments. An argument that is missing or malformed throws `PlaytestFailure`.
struct ScriptLine {
    std::filesystem::path file;
    int number = 0;
    std::string text;
    std::string command;
    std::vector<ScriptWord> arguments;

    const ScriptWord& word(std::size_t index) const;
    double numberAt(std::size_t index) const;
    /// A file named relative to the script that holds this line.
    std::filesystem::path pathAt(std::size_t index) const;
    /// The arguments from `index` on, joined by spaces.
    std::string textFrom(std::size_t index) const;
    /// "file:line: text"
    std::string describe() const;
};

using Script = std::vector<ScriptLine>;

/// Reads a script, putting the lines of included files in place of their `include`. "-" is standard input.
Script readScript(const std::filesystem::path& file);
Script readScript(std::istream& input, const std::filesystem::path& name);

}  // namespace vesper
