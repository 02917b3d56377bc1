#pragma once

#include "news/Info.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vesper {

using InfoDetailPtr = std::shared_ptr<const Qv::InfoDetail>;

/// One generation of the news: the list, and the details that could be had.
struct InfoSet {
    Qv::InfoSummaryList summaryList;
    /// By project and id.
    std::map<std::pair<std::string, std::string>, InfoDetailPtr> details;

    void setDetail(InfoDetailPtr detail);
    /// Null when there is none.
    InfoDetailPtr getDetail(const std::string& project, const std::string& id) const;
    /// The summary's detail, if it is of the summary's version.
    InfoDetailPtr getCurrentDetail(const Qv::InfoSummary& summary) const;
};

/// The news on disk. The live folder always holds one whole generation, or has a backup beside it that does;
/// the staging folder in the cache (`isCache`) holds what has been fetched. Only readable documents reach a file.
/// A file error is logged, and counts as a missing document or a failed swap.
namespace InfoStore {

constexpr const char* extension = ".json";
constexpr const char* summaryPath = "list.json";
constexpr Qv::InfoProject projectType = Qv::InfoProject::vesperlock1111;

/// Whether the item is meant for this game on this platform, and has a detail. All others are ignored.
bool requireDetail(const Qv::InfoSummary& summary);

std::string root();
std::string backupRoot();
std::string cacheRoot();
std::string getRoot(bool isCache);
std::string getSummaryListPath(bool isCache);
std::string getDetailPath(const std::string& project, const std::string& id, bool isCache);

/// Undoes a swap that was cut short, and reads the live generation.
InfoSet loadLive();

/// Reads and stages the list as the site serves it. None unless it is one JSON array.
std::optional<Qv::InfoSummaryList> stageList(const std::string& body);
/// Reads and stages a detail. Null unless it is readable and is the summary's own.
InfoDetailPtr stageDetail(const Qv::InfoSummary& summary, const std::string& body);
/// The staged detail of the summary's version. Any other is deleted.
InfoDetailPtr takeStagedDetail(const Qv::InfoSummary& summary);

/// Makes the staged generation `next` the live one. False when `current` had to stay.
bool swap(const InfoSet& current, const InfoSet& next);

}  // namespace InfoStore

}  // namespace vesper
