#pragma once

#include "engine/platform/Analytics.h"

namespace vesper {

class Files;

/// Keeps events as lines of "analytics.log" in the app's files directory. The oldest lines make room for new ones.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::size_t maxBytes = 65536;

    explicit FileAnalytics(Files& files);

    AnalyticsResult send(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    Files& _files;
    std::string _path;
};

}  // namespace vesper
