#pragma once

#include "app/SingletonComponent.h"
#include "data/runtime/NoticeData.h"
#include "news/InfoStore.h"

namespace vesper {

using InfomationDataPtr = std::shared_ptr<const InfomationData>;

/// A page of news, in the language of the moment. Its key is its read mark.
class NewsData final : public InfomationData {
public:
    explicit NewsData(InfoDetailPtr detail);

    const Qv::InfoDetail& detail() const { return *_detail; }
    std::string title() const override;
    std::string description() const override;

private:
    InfoDetailPtr _detail;
};

/// The player's copy of the news. It shows what an earlier run cached at once, and fetches the site's in the
/// background, once a run. The player never sees an error of it.
class InfoManager final : public SingletonComponent<InfoManager> {
public:
    /// In seconds.
    static constexpr float intervalForRetryAll = 300;
    static constexpr float intervalForRetryCheckOnline = 60;
    static constexpr float intervalForRetryDownload = 1;
    static constexpr std::uint32_t countForRetryDownload = 3;

    /// The pages that have a title and a message in the player's language, oldest first and newest first.
    std::vector<InfomationDataPtr> informations() const;
    std::vector<InfomationDataPtr> reverceInformations() const;

    const Qv::InfoSummaryList& summaryList() const { return _current.summaryList; }
    /// In the order of the list.
    std::vector<InfoDetailPtr> details() const;
    InfoDetailPtr getDetail(const std::string& project, const std::string& id) const {
        return _current.getDetail(project, id);
    }
    bool isRefreshing() const { return _refresh.running(); }

    /// The item's entry in `PlayData::readInformations`.
    static std::string getKey(const Qv::Info& info) { return info.project + "/" + info.id; }
    /// Only news can be unread, and only while there is a player.
    static bool isUnread(const InfomationData& page);
    /// Saves at once.
    static void markAsRead(const InfomationData& page);

    static std::string getDetailUrl(const std::string& project, const std::string& id);

protected:
    void onWake() override;
    void onStart() override;

private:
    Routine coRefresh();
    Routine coFetchList();
    Routine coFetchDetail(Qv::InfoSummary summary);
    /// Leaves `result`, which belongs to the calling routine, empty when every attempt fails.
    static Routine coDownloadText(std::string url, std::string* result, std::uint32_t retryCount);

    bool applyNext();
    void onApply();

    InfoSet _current;
    InfoSet _next;
    std::vector<InfomationDataPtr> _informations;
    RoutineHandle _refresh;
};

}  // namespace vesper
