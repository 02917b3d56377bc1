/*
 * Walks the tree of records that children() exposes and cleans up authored text. Localisation
 * finishes the nested records before the holder's own step, and skips branches with nothing to
 * localise. The static helpers trim, unlabel and split column text by way of StringExtension.
 */
#include "assets/AbstractMasterData.h"

#include "app/util/StringExtension.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vesper {

void AbstractMasterData::onXmlDeserialized() {
    for (AbstractMasterData* child : children()) child->onXmlDeserialized();
}

bool AbstractMasterData::localizable() {
    return localizableSelf() || std::ranges::any_of(children(), &AbstractMasterData::localizable);
}

void AbstractMasterData::localize(LanguageType language) {
    for (AbstractMasterData* child : children()) {
        if (child->localizable()) child->localize(language);
    }
    // A row that answers true from localizableSelf must override onLocalize, or this throws.
    if (localizableSelf()) onLocalize(language);
}

void AbstractMasterData::onLocalize(LanguageType /*language*/) {
    throw std::logic_error("Invalid operation");
}

std::string AbstractMasterData::getPath(std::string_view name) const {
    const std::string bundle = assetBundle();
    return bundle.empty() ? std::string(name) : fmt::format("{}:{}", bundle, name);
}

void AbstractMasterData::unlabelValue(std::string& text) {
    // The last separator counts, so "a:b:Value" becomes "Value"; text without one is only trimmed.
    const size_t separator = text.rfind(valueSeparetor);
    if (separator != std::string::npos) text.erase(0, separator + 1);
    trimValue(text);
}

void AbstractMasterData::trimValue(std::string& text) {
    text = StringExtension::TrimCustom(text);
}

std::vector<std::string> AbstractMasterData::splitValues(std::string_view text) {
    std::vector<std::string> values = StringExtension::Split(text, {"\n"});
    std::ranges::for_each(values, trimValue);
    // Erased after trimming, so that lines of blanks alone go too: "a\r\n \nb" gives "a" and "b".
    std::erase(values, "");
    return values;
}

bool AbstractMasterData::isDebugText(std::string_view text) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // Only the text is lower-cased, so debugPrefix must stay in lower case. Text shorter than the
    // prefix differs in length and fails.
    return std::ranges::equal(text.substr(0, debugPrefix.size()), debugPrefix, {}, lower);
}

std::optional<std::string> AbstractMasterData::getDebugText(std::string_view text) {
    if (!isDebugText(text)) return std::nullopt;
    return std::string();
}

std::string AbstractMasterData::joinKeys(const std::vector<std::string>& keys) {
    return fmt::format("{}", fmt::join(keys, "/"));
}

}  // namespace vesper
