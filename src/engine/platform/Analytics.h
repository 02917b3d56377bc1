#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace vesper {

enum class AnalyticsResult { Ok, Failed };

using AnalyticsValue = std::variant<std::int64_t, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

/// Takes named events. No form of it uses the network.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual AnalyticsResult send(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace vesper
