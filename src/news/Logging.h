#pragma once

#include <exception>
#include <string_view>

namespace vesper::Qv {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void info(std::string_view text) = 0;
    virtual void error(std::string_view text) = 0;
    virtual void exception(const std::exception& error) = 0;
};

/// Hands what the news records have to say to every registered logger, in the order of registration.
namespace Logging {

void add(ILogger& logger);
void remove(ILogger& logger);

void info(std::string_view text);
void error(std::string_view text);
void exception(const std::exception& error);

}  // namespace Logging

}  // namespace vesper::Qv
