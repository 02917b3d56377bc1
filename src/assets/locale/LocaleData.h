#pragma once

#include "assets/locale/LocaleMasterData.h"
#include "engine/core/Enum.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vesper {

/// Each is one asset of the "locale" bundle, and one folder of content/texts.
enum class LocaleCategory {
    Commons,
    System,
    Name,
    Quest,
    Information,
    CutIn,
    QuestEvent,
    Profile,
    Conversation,
    Notice,
    Staff,
    Address,
    Service,
};

/// The texts of the current language, by category and key. There is no fallback language.
class LocaleData {
public:
    /// A category given as its value or by its name, for the length of one call.
    struct Category {
        Category(LocaleCategory category) : name(enumName(category)) {}
        Category(const std::convertible_to<std::string_view> auto& text) : name(text) {}

        std::string_view name;
    };

    /// The lookups of one category: `locale[LocaleCategory::Name].getTextOrEmpty(key)`.
    class LocaleGetter {
    public:
        LocaleGetter(const LocaleData& locale, LocaleCategory category) : _locale(&locale), _category(category) {}

        const LocaleMasterData* getMaster(std::string_view key) const;
        std::optional<std::string> getText(std::string_view key) const;
        std::string getText(std::string_view key, std::string_view defaultText) const;
        std::string getTextOrEmpty(std::string_view key) const;

    private:
        const LocaleData* _locale;
        Category _category;
    };

    /// The data service's texts. The start-up scene has none until it has loaded them.
    static const LocaleData& current();

    LocaleGetter operator[](LocaleCategory category) const { return {*this, category}; }

    // For a text that may be absent.

    const LocaleMasterData* getMaster(Category category, std::string_view key) const;
    std::optional<std::string> getText(Category category, std::string_view key) const;
    std::string getText(Category category, std::string_view key, std::string_view defaultText) const;

    /// For a text that should be there: a miss is logged as an error, unless the key is empty.
    std::string getTextOrEmpty(Category category, std::string_view key) const;

    /// Replaces a row of the same key, and ignores a row without one.
    void set(Category category, LocaleMasterData row);
    void clear() { _locale.clear(); }

private:
    using LocaleGroup = std::map<std::string, LocaleMasterData, std::less<>>;

    std::map<std::string, LocaleGroup, std::less<>> _locale;
};

}  // namespace vesper
