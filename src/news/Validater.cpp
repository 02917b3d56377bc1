/*
 * Cleans the texts of a news document and refuses those that break its rules. The trimming
 * functions change their text in place, while the validate functions change nothing and throw on
 * the first broken rule. They do no trimming or lowering of their own, so a text has to be tidied
 * before it is checked.
 */
#include "news/Validater.h"

#include "app/util/StringExtension.h"
#include "engine/text/Utf8.h"
#include "news/Info.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vesper::Qv::Util::Validater {
namespace {

/// Leaves room, within the 255 bytes of a file name, for the extension and for a temporary suffix.
constexpr std::size_t maxNameBytes = 200;
constexpr int earliestYear = 2000;

template <class... Args>
[[noreturn]] void reject(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// Refuses path separators, control characters and the two dot names. The limit counts bytes, so 66
// characters of three bytes each (198) pass and 67 (201) do not. The bytes are compared as
// unsigned, or those of non-ASCII text could count as negative and be taken for control
// characters.
void validateFileName(std::string_view name) {
    const auto unsafe = [](unsigned char c) { return c < ' ' || c == 0x7f || c == '/' || c == '\\'; };
    if (name == "." || name == ".." || name.size() > maxNameBytes || std::ranges::any_of(name, unsafe)) {
        reject("ファイル名に使えない名前です: {0}", name);
    }
}

}  // namespace

void trimValue(std::string& text) {
    text = StringExtension::Trim(text);
}

void trimLower(std::string& text) {
    trimValue(text);
    text = StringExtension::ToLowerInvariant(text);
}

void unlabelValue(std::string& text) {
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so nothing is erased. "Type: News
    // " becomes " News " and then "news".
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
        // Remembers where the first open "<" stands in the result, so a second one does not move
        // it. "a<b>c" sets open to 1, is cut back to "a" at the ">", and ends as "ac". A line
        // break forgets the position, so "a<b\nc>" stays whole.
        if (c == '<') open = std::min(open, result.size());
        if (c == '\n') open = std::string::npos;
        result += c;
    }
    return result;
}

std::string formatDate(const DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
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

// Looks at the year alone: 1999-12-31 is refused and 2000-01-01 passes.
void validateDateTime(const DateTime& date) {
    if (date.year < earliestYear) reject("不正な日付です: {0}", formatDate(date));
}

void validateKey(std::string_view key) {
    // Goes by whole characters, not bytes, so that the message can quote the offending one.
    // Capitals are refused, while an empty key passes.
    for (const char32_t c : decodeUtf8(key)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == '_') continue;
        reject("不正な文字'{0}'が含まれています: {1}", encodeUtf8({&c, 1}), key);
    }
    if (key.starts_with('.')) reject("先頭をピリオドにできません: {0}", key);
    if (key.ends_with('.')) reject("末尾をピリオドにできません: {0}", key);
}

}  // namespace vesper::Qv::Util::Validater
