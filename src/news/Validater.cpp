#include "news/Validater.h"

#include "app/util/StringExtension.h"
#include "engine/text/Utf8.h"
#include "news/Info.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace vesper::Qv::Util::Validater {
namespace {

/// Leaves room, within the 255 bytes of a file name, for the extension and for a temporary suffix.
constexpr std::size_t maxNameBytes = 200;
constexpr std::chrono::year earliestYear{2000};

template <class... Args>
[[noreturn]] void reject(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

void validateFileName(std::string_view name) {
    const auto unsafe = [](unsigned char c) { return c < ' ' || c == 0x7f || c == '/' || c == '\\'; };
    if (name == "." || name == ".." || name.size() > maxNameBytes || std::ranges::any_of(name, unsafe)) {
        reject("ファイル名に使えない名前です: {0}", name);
    }
}

/// Takes a number of at most `digits` digits off the front of `text`; 0 when there is none.
unsigned takeNumber(std::string_view& text, std::size_t digits) {
    unsigned number = 0;
    const char* end = std::from_chars(text.data(), text.data() + std::min(digits, text.size()), number).ptr;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

bool takeOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

void trimValue(std::string& text) {
    text = StringExtension::TrimCustom(text);
}

void trimLower(std::string& text) {
    trimValue(text);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
}

void unlabelValue(std::string& text) {
    text.erase(0, text.rfind(':') + 1);
    trimLower(text);
}

std::string removeTag(std::string_view text) {
    std::string result;
    std::size_t open = std::string::npos;
    for (const char c : text) {
        if (c == '>' && open != std::string::npos) {
            result.resize(std::exchange(open, std::string::npos));
            continue;
        }
        if (c == '<') open = std::min(open, result.size());
        if (c == '\n') open = std::string::npos;
        result += c;
    }
    return result;
}

std::chrono::year_month_day parseDate(std::string_view text) {
    std::string_view rest = text;
    const std::chrono::year year(static_cast<int>(takeNumber(rest, 4)));
    const std::chrono::month month(takeOneOf(rest, "-/") ? takeNumber(rest, 2) : 0);
    const std::chrono::day day(takeOneOf(rest, "-/") ? takeNumber(rest, 2) : 0);
    const bool ends =
        rest.empty() || (takeOneOf(rest, " tT") && rest.find_first_not_of("0123456789:.+-zZ") == rest.npos);
    if (!ends || !(year / month / day).ok()) reject("\"{0}\" is not a date", text);
    return year / month / day;
}

std::string formatDate(std::chrono::year_month_day date) {
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

void validateLanguage(std::string_view lang) {
    if (EnumParser::parse<InfoLanguage>(lang) == InfoLanguage::invalid) reject("不正な言語です: {0}", lang);
}

void validateProject(std::string_view project) {
    if (project.empty()) reject("空のプロジェクト名が存在します");
    validateFileName(project);
}

void validateId(std::string_view id) {
    if (id.empty()) reject("空のIDが存在します");
    validateFileName(id);
}

void validateDateTime(std::chrono::year_month_day date) {
    if (date.year() < earliestYear) reject("不正な日付です: {0}", formatDate(date));
}

void validateKey(std::string_view key) {
    for (const char32_t c : decodeUtf8(key)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == '_') continue;
        reject("不正な文字'{0}'が含まれています: {1}", encodeUtf8({&c, 1}), key);
    }
    if (key.starts_with('.')) reject("先頭をピリオドにできません: {0}", key);
    if (key.ends_with('.')) reject("末尾をピリオドにできません: {0}", key);
}

}  // namespace vesper::Qv::Util::Validater
