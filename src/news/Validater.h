#pragma once

#include "app/util/TimeUtil.h"
#include "engine/core/Enum.h"

#include <string>
#include <string_view>

namespace vesper::Qv::Util {

namespace EnumParser {

/// The value of exactly that name, or else `invalid`.
template <class E>
E parse(std::string_view key) {
    return enumFromName<E>(key).value_or(E::invalid);
}

}  // namespace EnumParser

/// Tidies and checks the texts of a news document. A failed check throws `std::invalid_argument`.
namespace Validater {

void trimValue(std::string& text);
void trimLower(std::string& text);
/// Keeps what follows the last ":", trimmed and in lower case.
void unlabelValue(std::string& text);
/// Removes each "<" up to the next ">" on the same line.
std::string removeTag(std::string_view text);

std::string formatDate(const DateTime& date);

void validateLanguage(std::string_view lang);
// A project and an id become a folder and a file, so each must be one harmless piece of a path.
void validateProject(std::string_view project);
void validateId(std::string_view id);
void validateDateTime(const DateTime& date);
void validateKey(std::string_view key);

}  // namespace Validater

}  // namespace vesper::Qv::Util
