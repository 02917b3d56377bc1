/*
 * Reads the game's texts from XML, checks that the translations agree, and stores one table for
 * each language and category. `readTexts` first collects the rows of all files in `bake.texts`.
 * `bakeTexts` then groups them twice: by name, to compare the translations of a text, and by
 * asset, to write the tables through `importTable`.
 */
#include "assets/locale/LocaleData.h"
#include "bake/Steps.h"
#include "bake/content/Tables.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <cctype>

namespace vesper::bake {
namespace {

constexpr std::string_view languages[] = {"ja", "en", "zh-Hans", "zh-Hant"};

/// Reads "texts/<Category>/<topic>.<language>.xml".
void readTexts(Bake& bake, const fs::path& file) {
    const std::string source = readFile(file);
    int line = 1;
    std::ptrdiff_t counted = 0;
    // Turns an offset into a line by counting only the newlines since the last call, so a whole
    // file is scanned once. Offsets must come in rising order: a smaller one is clamped and gives
    // the line already reached.
    const auto originAt = [&](std::ptrdiff_t offset) {
        offset = std::clamp<std::ptrdiff_t>(offset, counted, std::ssize(source));
        line += static_cast<int>(std::count(source.begin() + counted, source.begin() + offset, '\n'));
        counted = offset;
        return bake.originOf(file, line);
    };

    // For "intro.zh-Hans.xml" the stem is "intro.zh-Hans" and its extension ".zh-Hans". A name
    // without a language leaves this empty, which the check below refuses.
    const std::string suffix = file.stem().extension().string();
    const std::string language = suffix.empty() ? suffix : suffix.substr(1);
    if (std::ranges::find(languages, language) == std::end(languages)) {
        return bake.problem(originAt(0), "the name must end in .ja.xml, .en.xml, .zh-Hans.xml or .zh-Hant.xml");
    }
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(source.data(), source.size()); !parsed) {
        return bake.problem(originAt(parsed.offset), parsed.description());
    }
    if (!document.child("LocaleList")) return bake.problem(originAt(0), "expected a LocaleList");
    const std::string category = file.parent_path().filename().string();
    for (const pugi::xml_node row : document.child("LocaleList").children("Locale")) {
        bake.texts.push_back(
            {language, category, row.child_value("Key"), row.child_value("Text"), originAt(row.offset_debug())});
    }
}

/// The names in braces.
std::set<std::string> placeholdersOf(std::string_view text) {
    const auto inName = [](unsigned char c) {
        return std::isalnum(c) || std::string_view("_:/.-").find(c) != std::string::npos;
    };
    std::set<std::string> names;
    // The search resumes right after the opening brace. In "{a{b}" the first try gives "a{b",
    // which is refused for its brace, and the second finds "b".
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::string_view name = text.substr(open + 1, text.find('}', open) - open - 1);
        if (!name.empty() && std::ranges::all_of(name, inName)) names.emplace(name);
    }
    return names;
}

/// The placeholders that the game fills in; the others quote a text, which must exist.
std::set<std::string> checkPlaceholders(Bake& bake, const LocaleText& text) {
    std::set<std::string> names = placeholdersOf(text.text);
    Json where;
    where.origin = text.origin;
    std::erase_if(names, [&](const std::string& name) {
        const std::size_t colon = name.find(':');
        // A capital first letter and a colon mark a quoted text: "{Name:Hero}" must exist as a
        // text, while "{count}" is left for the game. `front` is valid because empty names were
        // never collected.
        const bool quotes = colon != std::string::npos && std::isupper(static_cast<unsigned char>(name.front()));
        if (quotes) bake.require(where, "locale", name);
        return quotes;
    });
    return names;
}

void checkTranslations(Bake& bake, const std::string& name, const std::vector<const LocaleText*>& translations) {
    // `translations` is never empty, since an entry of `byName` comes into being together with its
    // first text.
    const LocaleText& first = *translations.front();
    for (const std::string_view language : languages) {
        const auto count = std::ranges::count(translations, language, &LocaleText::language);
        if (count == 0) bake.problem(first.origin, fmt::format("{} has no text in {}", name, language));
        if (count > 1) {
            bake.problem(first.origin,
                         fmt::format("{} is given again at {}", name, bake.describe(translations.back()->origin)));
        }
    }
    // The first translation read sets the measure. Quoted texts have been taken out, so
    // translations may quote different ones, and neither order nor repetition of the placeholders
    // matters.
    const std::set<std::string> expected = checkPlaceholders(bake, first);
    for (const LocaleText* other : translations) {
        if (checkPlaceholders(bake, *other) == expected) continue;
        bake.problem(other->origin, fmt::format("{} has other placeholders than in {}", name, first.language));
    }
}

}  // namespace

void bakeTexts(Bake& bake) {
    // All files are read before the grouping starts, because `byName` keeps pointers into
    // `bake.texts`, which must not grow from then on.
    for (const fs::path& file : bake.files("texts", ".xml")) readTexts(bake, file);

    std::map<std::string, std::vector<const LocaleText*>> byName;
    std::map<std::pair<std::string, std::string>, Json::List> rowsByAsset;
    // The game loads every category, also one that has no texts.
    for (const std::string_view language : languages) {
        for (const std::string_view category : EnumTable::of<LocaleCategory>().names()) {
            rowsByAsset[{std::string(language), std::string(category)}];
        }
    }
    for (const LocaleText& text : bake.texts) {
        // The same "Category:key" form as in a quoting placeholder, so that both meet in the
        // "locale" catalogue.
        byName[text.category + ":" + text.key].push_back(&text);
        rowsByAsset[{text.language, text.category}].emplace_back(Json::Members{{"key", text.key}, {"text", text.text}});
    }
    for (const auto& [name, translations] : byName) {
        bake.provide("locale", name);
        checkTranslations(bake, name, translations);
    }
    for (auto& [asset, rows] : rowsByAsset) {
        std::string bundle = "locale." + asset.first;
        // Only the bundle's name is put in lower case: "zh-Hans" gives "locale.zh-hans".
        std::ranges::transform(bundle, bundle.begin(), [](unsigned char c) { return std::tolower(c); });
        const Json content = Json::Members{{"elements", std::move(rows)}};
        bake.add(bundle, DataAsset::kind, asset.second, importTable(bake, "LocaleMasterDataContainer", content));
    }
}

}  // namespace vesper::bake
