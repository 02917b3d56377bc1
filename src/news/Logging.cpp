/*
 * Keeps the addresses of the registered loggers and passes each message to them in turn, so a
 * logger must be removed before it is destroyed.
 */
#include "news/Logging.h"

#include <algorithm>
#include <vector>

namespace vesper::Qv::Logging {
namespace {

std::vector<ILogger*> loggers;

}  // namespace

void add(ILogger& logger) {
    loggers.push_back(&logger);
}

// Takes out one entry: a logger added twice stays registered once, and an unknown one changes
// nothing.
void remove(ILogger& logger) {
    if (const auto first = std::ranges::find(loggers, &logger); first != loggers.end()) loggers.erase(first);
}

void info(std::string_view text) {
    for (ILogger* logger : loggers) logger->info(text);
}

void error(std::string_view text) {
    for (ILogger* logger : loggers) logger->error(text);
}

void exception(const std::exception& error) {
    for (ILogger* logger : loggers) logger->exception(error);
}

}  // namespace vesper::Qv::Logging
