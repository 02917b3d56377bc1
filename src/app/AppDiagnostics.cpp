/*
 * Holds the figures and error log for a debug readout in one engine-held record. `onLogMessage`
 * stores each accepted error twice, as an entry and as text added to the cache, so the whole text
 * need not be rebuilt for each reader.
 */
#include "app/App.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace vesper {

namespace {

constexpr const char* logHeader = "<<< Index: {0} >>>\n";
constexpr const char* logSeparator = "\n";
constexpr float scrollbarShare = 0.05f;

struct Diagnostics {
    App::Stats stats;
    bool showStats = false;
    std::vector<App::LogMessage> logMessages;
    std::string logMessageCache;
};

Diagnostics& diagnostics() {
    return engine().get<Diagnostics>();
}

}  // namespace

void App::Stats::setFps(float fps) {
    _fps = fps;
    // A minimum of 0 means none yet, so rates of 0 are left out: 0, 30, 20, 25 leaves 20.
    if (fps > 0 && (_fpsMin == 0 || fps < _fpsMin)) _fpsMin = fps;
}

void App::Stats::Peak::set(double newValue) {
    value = newValue;
    max = std::max(max, value);
}

std::string App::LogMessage::toString() const {
    return fmt::format("[Type]\n{}\n\n[Condition]\n{}\n\n[StackTrace]\n{}", type, condition, stackTrace);
}

App::Stats& App::stats() {
    return diagnostics().stats;
}

bool App::showStats() {
    return diagnostics().showStats;
}

void App::setShowStats(bool show) {
    diagnostics().showStats = show;
}

void App::onLogMessage(std::string condition, std::string stackTrace, LogLevel type) {
    if (type != LogLevel::Error || logMessageCount() >= maxLogCount) return;

    LogMessage message{std::move(condition), std::move(stackTrace), std::string(enumName(type))};
    std::string& text = diagnostics().logMessageCache;
    if (!text.empty()) text += logSeparator;
    // The index is the count before the entry is stored, so the first is 0. The text must be made
    // before the message is moved from.
    text += fmt::format(logHeader, logMessageCount()) + message.toString();
    diagnostics().logMessages.push_back(std::move(message));
}

const std::vector<App::LogMessage>& App::logMessages() {
    return diagnostics().logMessages;
}

const std::string& App::logMessageCache() {
    return diagnostics().logMessageCache;
}

void App::clearLogMessages() {
    // List and text are emptied together to stay in step; the next index is 0 again.
    diagnostics().logMessages.clear();
    diagnostics().logMessageCache.clear();
}

float App::scrollbarSize() {
    return engine().screenSize().x * scrollbarShare;
}

}  // namespace vesper
