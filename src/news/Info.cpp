/*
 * Normalises, checks and serialises the records of the news documents. Records form a tree through
 * children(), and the base versions of contents, refresh and validate walk it, so a record adds
 * just what concerns its own fields. After reading, onAfterDeserializeXml runs refresh and then
 * validate. A fault travels up as an exception, except in the summary list, which catches it for
 * the one item.
 */
#include "news/Info.h"

#include "engine/core/Fields.h"
#include "engine/platform/DateParser.h"
#include "news/Logging.h"
#include "news/Validater.h"

namespace vesper::Qv {
namespace {

namespace Validater = Util::Validater;

// Collects pointers to the records themselves, so that refresh and validate change the originals.
// The pointers hold only until the vector they point into is resized or reordered.
template <class Record>
std::vector<InfoBase*> with(std::vector<InfoBase*> children, std::vector<Record>& more) {
    for (Record& record : more) children.push_back(&record);
    return children;
}

void append(std::vector<std::string>& texts, const std::vector<std::string>& more) {
    texts.insert(texts.end(), more.begin(), more.end());
}

template <class E>
std::vector<E> parseAll(const std::vector<std::string>& names) {
    std::vector<E> values;
    for (const std::string& name : names) values.push_back(Util::EnumParser::parse<E>(name));
    return values;
}

template <class E>
std::vector<std::string> namesOf(const std::vector<E>& values) {
    std::vector<std::string> names;
    for (const E value : values) names.emplace_back(enumName(value));
    return names;
}

// The match is exact. Codes read from a document were lower-cased by refresh, and the enum names
// are lower case too. The result points into `texts` and lives no longer than its entry.
const InfoText* findText(const std::vector<InfoText>& texts, std::string_view lang) {
    const auto found = std::ranges::find(texts, lang, &InfoText::lang);
    return found != texts.end() ? &*found : nullptr;
}

}  // namespace

std::vector<std::string> InfoBase::contents() {
    std::vector<std::string> texts;
    for (InfoBase* child : children()) append(texts, child->contents());
    return texts;
}

void InfoBase::refresh() {
    for (InfoBase* child : children()) child->refresh();
}

void InfoBase::validate() {
    for (InfoBase* child : children()) child->validate();
}

// The order matters: validate checks the trimmed and lower-cased values, so stray blanks or
// capitals that refresh can mend do not make a record fail.
void InfoBase::onAfterDeserializeXml() {
    refresh();
    validate();
}

bool InfoBase::tryProcess(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Logging::exception(error);
        return false;
    }
}

InfoLanguage InfoText::infoLang() const {
    return Util::EnumParser::parse<InfoLanguage>(lang);
}

void InfoText::refresh() {
    Validater::trimLower(lang);
    Validater::trimValue(text);
}

// This changes the record as well as checking it: tags are taken out of the text here, after the
// language has passed.
void InfoText::validate() {
    Validater::validateLanguage(lang);
    text = Validater::removeTag(text);
}

void InfoText::fields(Fields& f) {
    f("lang", lang);
    f("text", text);
}

InfoProject Info::infoProject() const {
    return Util::EnumParser::parse<InfoProject>(project);
}

std::vector<InfoTarget> Info::infoTargets() const {
    return parseAll<InfoTarget>(targets);
}

std::vector<InfoPlatform> Info::infoPlatforms() const {
    return parseAll<InfoPlatform>(platforms);
}

DateTime Info::dateTime() const {
    return TimeUtil::toDateTime(parseDateTime(date));
}

const InfoText* Info::getTitle(std::string_view lang) const {
    return findText(title, lang);
}

const InfoText* Info::getTitle(InfoLanguage lang) const {
    return getTitle(enumName(lang));
}

void Info::setInfoTargets(const std::vector<InfoTarget>& values) {
    targets = namesOf(values);
}

void Info::setInfoPlatforms(const std::vector<InfoPlatform>& values) {
    platforms = namesOf(values);
}

void Info::setDateTime(const DateTime& value) {
    date = Validater::formatDate(value);
}

std::vector<InfoBase*> Info::children() {
    return with({}, title);
}

// The version is left out, so that updateVersion does not feed its previous result into the next
// one.
std::vector<std::string> Info::contents() {
    std::vector<std::string> texts{project, id};
    append(texts, targets);
    append(texts, platforms);
    texts.push_back(date);
    append(texts, InfoBase::contents());
    return texts;
}

void Info::refresh() {
    InfoBase::refresh();
    // Targets and platforms are left as they are: the site must write them in lower case.
    for (std::string* text : {&project, &id, &date, &version}) Validater::trimLower(*text);
}

// Parsing the date is part of the check, as dateTime() throws on a text that is no date.
void Info::validate() {
    InfoBase::validate();
    Validater::validateProject(project);
    Validater::validateId(id);
    Validater::validateDateTime(dateTime());
}

void Info::fields(Fields& f) {
    f("project", project);
    f("id", id);
    f("targets", targets);
    f("platforms", platforms);
    f("date", date);
    f("title", title);
    f("version", version);
}

void InfoSummary::fields(Fields& f) {
    Info::fields(f);
    f("hasDetail", hasDetail);
}

const InfoText* InfoDetail::getMessage(std::string_view lang) const {
    return findText(message, lang);
}

const InfoText* InfoDetail::getMessage(InfoLanguage lang) const {
    return getMessage(enumName(lang));
}

bool InfoDetail::hasMessage() const {
    return std::ranges::any_of(message, [](const InfoText& entry) { return !entry.text.empty(); });
}

// The hash is cut to its low 32 bits and written in decimal. Titles and messages both count, as
// contents() reaches them through children().
void InfoDetail::updateVersion() {
    std::string joined;
    for (const std::string& text : contents()) joined += text;
    version = std::to_string(static_cast<std::uint32_t>(std::hash<std::string>()(joined)));
}

// Adding the messages here is enough for the inherited refresh, validate and contents to cover
// them after the titles.
std::vector<InfoBase*> InfoDetail::children() {
    return with(Info::children(), message);
}

void InfoDetail::fields(Fields& f) {
    Info::fields(f);
    f("message", message);
}

std::vector<InfoBase*> InfoSummaryList::children() {
    return with({}, list);
}

// The dates are compared as text, so they must be trimmed and lower-cased by the base first. Items
// with equal dates keep the order of the document.
void InfoSummaryList::refresh() {
    InfoBase::refresh();
    std::ranges::stable_sort(list, {}, &InfoSummary::date);
}

// The base is not called, since its first exception would fail the whole list. Here each summary
// is tried by itself: if the second of three throws, the first and third stay, in order.
void InfoSummaryList::validate() {
    std::erase_if(list, [](InfoSummary& summary) { return !tryProcess([&] { summary.validate(); }); });
}

void InfoSummaryList::fields(Fields& f) {
    f("list", list);
}

}  // namespace vesper::Qv
