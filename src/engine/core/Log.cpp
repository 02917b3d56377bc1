/*
 * Prints a message on standard error if the switches allow it, then raises the listeners' event.
 * Info is printed only when output is forced.
 */
#include "engine/core/Log.h"

#include "engine/core/Enum.h"

#include <cstdio>

namespace vesper {
namespace {

bool outputEnabled = true;
bool outputForced = false;

}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    if (outputForced || (outputEnabled && level != LogLevel::Info)) {
        std::fputs(fmt::format("{}: {}\n", enumName(level), message).c_str(), stderr);
    }
    listeners()(level, message);
}

void Log::setOutputEnabled(bool enabled) {
    outputEnabled = enabled;
}

void Log::setVerbose(bool verbose) {
    outputForced = verbose;
}

// Created on first use, so even static initialisers can add listeners.
Event<LogLevel, std::string_view>& Log::listeners() {
    static Event<LogLevel, std::string_view> event;
    return event;
}

}  // namespace vesper
