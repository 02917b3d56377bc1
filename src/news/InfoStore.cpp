/*
 * Stores the news on disk and replaces it as a whole. Downloads are parsed and staged under the
 * cache root, while the live set lies under root(). swap backs up the live set, publishes the
 * staged files that are new, and then retires the backup. A backup still bearing its own name
 * therefore means an unfinished swap, and restoreBackup, which loadLive and swap call first, puts
 * it back. File errors are logged here and reach callers as false, null or an empty result.
 */
#include "news/InfoStore.h"

#include "app/Definitions.h"
#include "data/save/FileSystem.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "news/Logging.h"

namespace vesper {

void InfoSet::setDetail(InfoDetailPtr detail) {
    InfoDetailPtr& place = details[{detail->project, detail->id}];
    place = std::move(detail);
}

InfoDetailPtr InfoSet::getDetail(const std::string& project, const std::string& id) const {
    const auto found = details.find({project, id});
    return found != details.end() ? found->second : nullptr;
}

// Versions are compared for equality alone, so any difference, even to an older one, counts as out
// of date.
InfoDetailPtr InfoSet::getCurrentDetail(const Qv::InfoSummary& summary) const {
    const InfoDetailPtr detail = getDetail(summary.project, summary.id);
    return detail && detail->version == summary.version ? detail : nullptr;
}

namespace InfoStore {
namespace {

constexpr PathType raw = PathType::Raw;

/// While it lives, logs what the records say about the file at `path`.
class Logger final : public Qv::ILogger {
public:
    explicit Logger(std::string path) : _path(std::move(path)) { Qv::Logging::add(*this); }
    ~Logger() override { Qv::Logging::remove(*this); }

    void info(std::string_view text) override { logInfo("Info ({0})\n{1}", _path, text); }
    void error(std::string_view text) override { logWarning("Info ({0})\n{1}", _path, text); }
    void exception(const std::exception& failure) override { error(failure.what()); }

private:
    std::string _path;
};

// The first FileError ends the work, so the steps after it do not run, which swap relies on. Other
// exceptions pass through.
template <class Work>
bool tryFiles(Work work) {
    try {
        work();
        return true;
    } catch (const FileError& error) {
        logWarning("{}", error.what());
        return false;
    }
}

// An empty text, which is what load gives for a missing file, returns nothing without a warning. A
// record that comes back has been through refresh and validate. The logger lives until the return,
// so it also hears what those two report.
template <class Record>
std::optional<Record> parse(const std::string& json, const std::string& path) {
    if (json.empty()) return std::nullopt;
    const Logger logger(path);
    Record record;
    if (parseRecord(json, record) && Qv::InfoBase::tryProcess([&] { record.onAfterDeserializeXml(); })) return record;
    logWarning("Failed to parse: {0}", json);
    return std::nullopt;
}

InfoDetailPtr parseDetail(const Qv::InfoSummary& summary, const std::string& json, const std::string& path) {
    const std::optional<Qv::InfoDetail> detail = parse<Qv::InfoDetail>(json, path);
    // A detail that named another item would take that item's place.
    if (!detail || detail->project != summary.project || detail->id != summary.id) return nullptr;
    return std::make_shared<Qv::InfoDetail>(*detail);
}

/// Empty when the file is missing.
std::string load(const std::string& path) {
    std::string text;
    tryFiles([&] { text = FileSystem::readText(path, raw).value_or(""); });
    return text;
}

bool save(const std::string& path, const std::string& json) {
    return tryFiles([&] { FileSystem::writeText(path, json, raw); });
}

std::string pathOf(const Qv::InfoSummary& summary, bool isCache) {
    return getDetailPath(summary.project, summary.id, isCache);
}

/// The backup bears its own name only while it is whole. It has this one while it is copied or deleted.
std::string partialBackupRoot() {
    return FileSystem::trimSeparator(backupRoot()) + ".partial";
}

// The backup is moved back before the partial copy is deleted. A partial copy is never restored,
// as it may be incomplete or already retired.
void restoreBackup() {
    FileSystem::moveDirectory(backupRoot(), root(), raw, true);
    FileSystem::deleteDirectory(partialBackupRoot(), raw);
}

// The live folder is created first, so that a first run has something to copy. The copy gets the
// backup's name only once it is complete.
void makeBackup() {
    FileSystem::createDirectory(root(), raw);
    FileSystem::copyDirectory(root(), partialBackupRoot(), raw, true);
    FileSystem::moveDirectory(partialBackupRoot(), backupRoot(), raw, false);
}

// A copy that reports false becomes an exception, so that swap stops and restores instead of going
// on with a file short.
void publish(const std::string& staged, const std::string& live) {
    if (!FileSystem::copyFile(staged, live, raw, true)) throw FileError(staged + " is gone");
}

// Compares pointers, not contents: a detail carried over from `current` is the same object, and
// its live file is left alone. Say A is carried over, B was staged and C has no detail: A is
// untouched, B is copied from the cache, and C's live file is deleted.
void publishAll(const InfoSet& current, const InfoSet& next) {
    for (const Qv::InfoSummary& summary : next.summaryList) {
        const InfoDetailPtr detail = next.getDetail(summary.project, summary.id);
        if (!detail) {
            FileSystem::deleteFile(pathOf(summary, false), raw);
        } else if (detail != current.getDetail(summary.project, summary.id)) {
            publish(pathOf(summary, true), pathOf(summary, false));
        }
    }
    publish(getSummaryListPath(true), getSummaryListPath(false));
}

// An empty list matches nothing. For android, a list of ios alone fails, while one that holds
// `all` or android passes.
template <class E>
bool includes(const std::vector<E>& values, E ours) {
    return std::ranges::any_of(values, [ours](E value) { return value == E::all || value == ours; });
}

bool containsCurrentPlatform(const Qv::Info& info) {
    return includes(info.infoPlatforms(), Qv::InfoPlatform::android);
}

bool containsTarget(const Qv::Info& info) {
    return includes(info.infoTargets(), Qv::InfoTarget::app);
}

// News of brambleon passes whatever projectType is. Other news must be of the project itself.
bool containsProject(const Qv::Info& info) {
    return info.infoProject() == Qv::InfoProject::brambleon || info.infoProject() == projectType;
}

}  // namespace

// Decides both what is loaded and what is fetched. A summary that fails stays in the list, but
// gets no detail and so no page.
bool requireDetail(const Qv::InfoSummary& summary) {
    return summary.hasDetail && containsCurrentPlatform(summary) && containsTarget(summary) && containsProject(summary);
}

std::string root() {
    return FileSystem::combinesByType(Definitions::infoRoot, PathType::Internal).value();
}

std::string backupRoot() {
    return FileSystem::combinesByType(Definitions::infoBackupRoot, PathType::Internal).value();
}

std::string cacheRoot() {
    return FileSystem::combinesByType(Definitions::infoRoot, PathType::InternalCache).value();
}

std::string getRoot(bool isCache) {
    return isCache ? cacheRoot() : root();
}

std::string getSummaryListPath(bool isCache) {
    return FileSystem::combines(getRoot(isCache), summaryPath);
}

std::string getDetailPath(const std::string& project, const std::string& id, bool isCache) {
    return FileSystem::combines({getRoot(isCache), project, id + extension});
}

// If the backup cannot be restored the result is empty, since the live files may be half replaced.
// A detail that cannot be read costs only its own item.
InfoSet loadLive() {
    InfoSet live;
    if (!tryFiles(restoreBackup)) return live;
    const std::string listPath = getSummaryListPath(false);
    if (auto list = parse<Qv::InfoSummaryList>(load(listPath), listPath)) live.summaryList = *list;
    for (const Qv::InfoSummary& summary : live.summaryList) {
        if (!requireDetail(summary)) continue;
        const std::string path = pathOf(summary, false);
        if (InfoDetailPtr detail = parseDetail(summary, load(path), path)) {
            live.setDetail(std::move(detail));
        } else {
            logWarning("Failed to load: {0}", path);
        }
    }
    return live;
}

std::optional<Qv::InfoSummaryList> stageList(const std::string& body) {
    // Anything else would read as an empty list, and wipe the news and the read marks.
    const std::optional<Json> json = Json::parse(body);
    if (!json || !json->as<Json::List>()) return std::nullopt;

    // The site sends a bare array, but the record reads a field named "list". So `[]` becomes
    // `{"list":[]}`, a valid empty list. The wrapped form is what gets saved, so loadLive can
    // parse the published file as it is.
    const std::string wrapped = "{\"list\":" + body + "}";
    const std::string path = getSummaryListPath(true);
    std::optional<Qv::InfoSummaryList> list = parse<Qv::InfoSummaryList>(wrapped, path);
    return list && save(path, wrapped) ? list : std::nullopt;
}

// Also null when the file cannot be saved, because publishAll will need to copy it from the cache.
InfoDetailPtr stageDetail(const Qv::InfoSummary& summary, const std::string& body) {
    const std::string path = pathOf(summary, true);
    const InfoDetailPtr detail = parseDetail(summary, body, path);
    return detail && save(path, body) ? detail : nullptr;
}

// Lets a download outlive a run that ended before its swap. A file that does not parse, names
// another item or has another version is deleted, and null sends the caller to the site.
InfoDetailPtr takeStagedDetail(const Qv::InfoSummary& summary) {
    const std::string path = pathOf(summary, true);
    InfoDetailPtr detail = parseDetail(summary, load(path), path);
    if (detail && detail->version == summary.version) return detail;
    tryFiles([&] { FileSystem::deleteFile(path, raw); });
    return nullptr;
}

// Until the last move, a failure or a sudden exit leaves a complete backup, or a live set not yet
// touched. That move is the moment the new set counts: the backup loses its name, and the next
// restoreBackup deletes it instead of putting it back.
bool swap(const InfoSet& current, const InfoSet& next) {
    const bool swapped = tryFiles([&] {
        // A backup left by an unfinished swap goes back first, or the new backup would be a copy
        // of half-replaced files.
        restoreBackup();
        makeBackup();
        publishAll(current, next);
        FileSystem::moveDirectory(backupRoot(), partialBackupRoot(), raw, false);
    });
    // After a swap this finds no backup to restore, and only tidies up.
    tryFiles(restoreBackup);
    return swapped;
}

}  // namespace InfoStore

}  // namespace vesper
