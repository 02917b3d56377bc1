#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace vesper {

enum class LogLevel { Info, Warning, Error };

/// The process's log. An error in it fails any test or playtest that did not expect one.
class Log {
public:
    static void write(LogLevel level, std::string_view message);

    /// Whether messages are printed on standard error. Listeners hear them either way.
    static void setOutputEnabled(bool enabled);
    /// Keeps the output on whatever `setOutputEnabled` says, for `--verbose`.
    static void setVerbose(bool verbose);

    static Event<LogLevel, std::string_view>& listeners();
};

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vesper
