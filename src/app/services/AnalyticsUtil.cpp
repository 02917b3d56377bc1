/*
 * Turns game values into named analytics events. Numbers are held against a minimum and quests are
 * looked up before anything is sent. What passes goes through `callCustomEvent`, which adds the
 * language and logs a failed send. Since a refused value also returns `Ok`, only the log tells it
 * from a sent one.
 */
#include "app/services/AnalyticsUtil.h"

#include "assets/locale/I18N.h"
#include "data/runtime/DataManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace vesper::AnalyticsUtil {
namespace {

// `minimum` itself is accepted: with a minimum of 1, a value of 1 is sent and 0 is only logged.
AnalyticsResult sendNumber(const std::string& name, const std::string& parameter, int value, int minimum,
                           std::string_view complaint) {
    if (value >= minimum) return callCustomEvent(name, {{parameter, value}});
    logWarning("[{0}] {1}: {2}", name, complaint, value);
    return AnalyticsResult::Ok;
}

AnalyticsResult sendQuest(const std::string& name, const std::string& questKey) {
    if (!existsQuest(name, questKey)) return AnalyticsResult::Ok;
    // The lookup uses the bare key, but the event carries a prefix: "A1" is sent as "Quest:A1".
    return callCustomEvent(name, {{"quest", "Quest:" + questKey}});
}

}  // namespace

AnalyticsResult PlayTime_Total(int hours) {
    return sendNumber("PlayTime/Total", "hours", hours, 1, "Play time is too short");
}

AnalyticsResult Quest_FirstCompleted(const std::string& questKey) {
    return sendQuest("Quest/FirstCompleted", questKey);
}

AnalyticsResult Quest_CompletedMissions(const std::string& questKey) {
    return sendQuest("Quest/CompletedMissions", questKey);
}

AnalyticsResult Bed_TotalCount(int count) {
    return sendNumber("Bed/TotalCount", "count", count, 1, "Count must be more than zero");
}

AnalyticsResult Tarot_CountOnReady(int count) {
    // Zero is a valid count here, unlike for beds.
    return sendNumber("Tarot/CountOnReady", "count", count, 0, "Count must be positive");
}

AnalyticsResult callCustomEvent(const std::string& name, AnalyticsParameters data) {
    const std::string code = I18N::toLanguageCode(I18N::applicationLanguage());
    // `data` is the function's own copy, so the caller's parameters stay unchanged. A language
    // without a code adds nothing.
    if (!code.empty()) data.try_emplace("lang", code);

    const AnalyticsResult result = platform().analytics().send(name, data);
    if (result != AnalyticsResult::Ok) logWarning("Failed to send CustomEvent [{0}]: {1}", name, enumName(result));
    return result;
}

bool existsQuest(const std::string& name, const std::string& questKey) {
    const QuestData* quest = dataManager().quests().find(questKey);
    if (quest && quest->type() != QuestType::Debug) return true;

    logWarning("[{0}] {1}: {2}", name, quest ? "Quest for debug" : "Quest is not found", questKey);
    return false;
}

}  // namespace vesper::AnalyticsUtil
