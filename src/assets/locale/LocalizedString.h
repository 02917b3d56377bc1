#pragma once

#include "engine/core/Ordered.h"
#include "engine/platform/LanguageType.h"

#include <string>

namespace vesper {

/// A text that carries its own translations.
class ILocalizedString {
public:
    virtual ~ILocalizedString() = default;

    virtual const std::string& text() const = 0;
    /// The default text for a language that has no variant.
    virtual const std::string& operator[](LanguageType lang) const = 0;
};

/// For the few texts that are needed before, or without, the locale texts. Iterating gives the variants only.
class LocalizedString final : public ILocalizedString {
public:
    using Variant = OrderedMap<LanguageType, std::string>;

    explicit LocalizedString(std::string text = {}, Variant variants = {});

    const std::string& text() const override { return _text; }
    void setText(std::string text) { _text = std::move(text); }

    const std::string& operator[](LanguageType lang) const override;
    /// Adds or replaces.
    void Add(LanguageType lang, std::string text) { _variants.set(lang, std::move(text)); }
    bool Remove(LanguageType lang) { return _variants.erase(lang); }

    auto begin() const { return _variants.begin(); }
    auto end() const { return _variants.end(); }

private:
    std::string _text;
    Variant _variants;
};

/// The texts of toasts.
namespace SystemLocale::Android {

const ILocalizedString& invalidOperation();
const ILocalizedString& failedToDownloadObb();

}  // namespace SystemLocale::Android

}  // namespace vesper
