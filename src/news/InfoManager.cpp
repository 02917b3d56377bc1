/*
 * Shows the news kept on disk, then replaces it with the site's. onWake loads the live files into
 * _current, and onStart begins coRefresh, which gathers the list and its details in _next.
 * applyNext swaps the files and only then makes _next current. onApply rebuilds the pages from
 * _current, prunes the read marks and notifies the buttons, so readers see the old set until the
 * new one is complete.
 */
#include "news/InfoManager.h"

#include "app/Definitions.h"
#include "app/util/StringExtension.h"
#include "assets/locale/I18N.h"
#include "data/runtime/DataManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "news/InformationButton.h"

#include <set>

namespace vesper {
namespace {

InfomationMasterData masterOf(const Qv::InfoDetail& detail) {
    InfomationMasterData master;
    master.key = InfoManager::getKey(detail);
    master.autoWrap = true;
    return master;
}

Qv::InfoLanguage newsLanguage() {
    switch (I18N::applicationLanguage()) {
        case LanguageType::Japanese: return Qv::InfoLanguage::ja;
        case LanguageType::ChineseSimplified: return Qv::InfoLanguage::zh_hans;
        case LanguageType::ChineseTraditional: return Qv::InfoLanguage::zh_hant;
        default: return Qv::InfoLanguage::en;
    }
}

// A missing language becomes an empty text, which is what informations() looks for when it leaves
// pages out.
std::string textOf(const Qv::InfoText* text) {
    return text ? text->text : std::string();
}

// Works byte by byte: "a/b" becomes "a%2Fb", so a slash inside a part does not split it in two.
// The cast to unsigned keeps bytes above 127 at two hex digits where char is signed.
std::string percentEncode(std::string_view text) {
    constexpr std::string_view unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        const bool plain = unreserved.find(c) != std::string_view::npos;
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

/// Null while the start-up scene is rebuilding the data, which asking must not create early.
StringHashSet* readMarks() {
    const Ref<DataManager> data = DataManager::rawInstance();
    return data && data->hasPlayData() ? &data->playData().readInformations() : nullptr;
}

bool canBeMarked(const InfomationData& page) {
    return dynamic_cast<const NewsData*>(&page) && readMarks();
}

// Does nothing without play data. The removal is not saved here, unlike in markAsRead.
void dropReadMarksExcept(const std::set<std::string>& keys) {
    if (!readMarks()) return;
    const auto removed = readMarks()->removeWhere([&](const std::string& key) { return !keys.contains(key); });
    if (removed > 0) logInfo("Remove read infomations: {0}", removed);
}

}  // namespace

// The base is built before the member, so `detail` still holds the record when masterOf reads it,
// and is moved afterwards.
NewsData::NewsData(InfoDetailPtr detail) : InfomationData(masterOf(*detail), 0), _detail(std::move(detail)) {}

std::string NewsData::title() const {
    return textOf(_detail->getTitle(newsLanguage()));
}

std::string NewsData::description() const {
    return textOf(_detail->getMessage(newsLanguage()));
}

// Filters a copy at the time of the call, because titles and messages depend on the current
// language. A page left out now can appear after the language changes.
std::vector<InfomationDataPtr> InfoManager::informations() const {
    std::vector<InfomationDataPtr> pages = _informations;
    std::erase_if(pages,
                  [](const InfomationDataPtr& page) { return page->title().empty() || page->description().empty(); });
    return pages;
}

std::vector<InfomationDataPtr> InfoManager::reverceInformations() const {
    const std::vector<InfomationDataPtr> pages = informations();
    return {pages.rbegin(), pages.rend()};
}

std::vector<InfoDetailPtr> InfoManager::details() const {
    std::vector<InfoDetailPtr> found;
    for (const Qv::InfoSummary& summary : summaryList()) {
        if (InfoDetailPtr detail = getDetail(summary.project, summary.id)) found.push_back(std::move(detail));
    }
    return found;
}

bool InfoManager::isUnread(const InfomationData& page) {
    return canBeMarked(page) && !readMarks()->contains(page.master().key);
}

void InfoManager::markAsRead(const InfomationData& page) {
    if (!canBeMarked(page)) return;
    readMarks()->add(page.master().key);
    dataManager().save(0);
}

std::string InfoManager::getDetailUrl(const std::string& project, const std::string& id) {
    return Definitions::infoRootUrl() + percentEncode(project) + "/" + percentEncode(id) + InfoStore::extension;
}

void InfoManager::onWake() {
    SingletonComponent::onWake();
    _current = InfoStore::loadLive();
    onApply();
}

void InfoManager::onStart() {
    _refresh = startRoutine(coRefresh());
}

// Fetching a detail changes the details of _next but not its list, so the loop stays valid across
// the waits. An item whose detail could not be fetched is just absent from _next, and the rest is
// applied all the same.
Routine InfoManager::coRefresh() {
    co_yield coFetchList();
    for (const Qv::InfoSummary& summary : _next.summaryList) {
        if (InfoStore::requireDetail(summary)) co_yield coFetchDetail(summary);
    }
    if (applyNext()) {
        logInfo("Completed to update information.");
    } else {
        logWarning("Failed to update information.");
    }
}

// Does not end until a list has been staged. When the download fails the body stays empty,
// stageList refuses it, and the whole round starts again after intervalForRetryAll, 300 seconds.
Routine InfoManager::coFetchList() {
    const std::string url = Definitions::infoSummaryUrl();
    for (;;) {
        std::string body;
        co_yield coDownloadText(url, &body, countForRetryDownload);
        if (const std::optional<Qv::InfoSummaryList> list = InfoStore::stageList(body)) {
            _next.summaryList = *list;
            break;
        }
        logWarning("Failed to fetch: {0}", url);
        co_yield WaitSeconds{intervalForRetryAll};
    }
    co_yield nextFrame;
}

// Tries the cheapest source first: the detail in memory, then a file staged earlier, then the
// site. The first two must match the summary's version. The summary is taken by value, so the
// routine keeps its own across waits.
Routine InfoManager::coFetchDetail(Qv::InfoSummary summary) {
    // Passes on the same pointer, by which publishAll later knows that the live file needs no
    // copying.
    if (InfoDetailPtr held = _current.getCurrentDetail(summary)) {
        _next.setDetail(std::move(held));
        logInfo("Already exists: {0}/{1}", summary.project, summary.id);
        co_return;
    }
    if (InfoDetailPtr staged = InfoStore::takeStagedDetail(summary)) {
        _next.setDetail(std::move(staged));
        logInfo("Find cache: {0}/{1}", summary.project, summary.id);
        co_return;
    }

    const std::string url = getDetailUrl(summary.project, summary.id);
    std::string body;
    co_yield coDownloadText(url, &body, countForRetryDownload);
    if (InfoDetailPtr fetched = InfoStore::stageDetail(summary, body)) {
        _next.setDetail(std::move(fetched));
        co_yield nextFrame;
    } else {
        logWarning("Failed to fetch: {0}", url);
    }
}

// Waits for a network before the first attempt, checking every 60 seconds. A retryCount of 3 gives
// up to four attempts, with a second before each of the last three.
Routine InfoManager::coDownloadText(std::string url, std::string* result, std::uint32_t retryCount) {
    while (!platform().device().isNetworkReachable()) co_yield WaitSeconds{intervalForRetryCheckOnline};

    for (std::uint32_t attempt = 0; attempt <= retryCount; ++attempt) {
        if (attempt > 0) co_yield WaitSeconds{intervalForRetryDownload};
        const std::shared_ptr<const HttpResponse> response = platform().http().get(url);
        co_yield WaitUntil{[response] { return response->done; }};
        if (response->error.empty()) {
            *result = StringExtension::TrimBom(response->body);
            logInfo("Downloaded: {0}", url);
            co_return;
        }
        logWarning("{}", response->error);
    }
}

// The files come first: if the swap fails, _current and the pages stay as they were.
bool InfoManager::applyNext() {
    if (!InfoStore::swap(_current, _next)) return false;
    _current = _next;
    onApply();
    return true;
}

// Needs _current to be set already, as details() reads it. The keys come from the details and not
// from the filtered pages, so an item without a text in the present language keeps its read mark.
void InfoManager::onApply() {
    _informations.clear();
    std::set<std::string> keys;
    for (const InfoDetailPtr& detail : details()) {
        _informations.push_back(std::make_shared<NewsData>(detail));
        keys.insert(getKey(*detail));
    }
    dropReadMarksExcept(keys);
    InformationButton::notifyRefresh();
}

}  // namespace vesper
