#pragma once

#include "engine/platform/Analytics.h"

#include <string>

/// Every analytics event the game sends. A value that makes no sense is refused with a warning, which counts as `Ok`.
namespace vesper::AnalyticsUtil {

AnalyticsResult PlayTime_Total(int hours);
AnalyticsResult Quest_FirstCompleted(const std::string& questKey);
AnalyticsResult Quest_CompletedMissions(const std::string& questKey);
AnalyticsResult Bed_TotalCount(int count);
AnalyticsResult Tarot_CountOnReady(int count);

/// Adds "lang" unless the caller did.
AnalyticsResult callCustomEvent(const std::string& name, AnalyticsParameters data = {});

/// False, with a warning that names the event, for an unknown quest and for a debug quest.
bool existsQuest(const std::string& name, const std::string& questKey);

}  // namespace vesper::AnalyticsUtil
