/*
 * Turns an event into one line of text and rewrites the log with it at the end; file errors become
 * a result, not an exception.
 */
#include "engine/platform/desktop/FileAnalytics.h"

#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace vesper {

FileAnalytics::FileAnalytics(Files& files)
    : _files(files), _path(files.directory(AppDirectory::Files).value_or(".") + "/analytics.log") {}

AnalyticsResult FileAnalytics::send(const std::string& name, const AnalyticsParameters& parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters) {
        line += std::visit([&key](const auto& held) { return fmt::format(" {}={}", key, held); }, value);
    }
    // A line break inside a value would split the event in two.
    std::ranges::replace(line, '\n', ' ');

    try {
        std::string lines = _files.read(_path).value_or("") + line + "\n";
        // Cuts at a line's end: at 65540 bytes the search starts at index 3, and a newline at 10
        // removes 11 bytes.
        if (lines.size() > maxBytes) lines.erase(0, lines.find('\n', lines.size() - maxBytes - 1) + 1);
        _files.write(_path, lines);
        return AnalyticsResult::Ok;
    } catch (const FileError&) {
        return AnalyticsResult::Failed;
    }
}

}  // namespace vesper
