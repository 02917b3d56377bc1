/*
 * Bakes the fonts listed in "fonts.yaml", along with variants for languages that use other faces.
 * Faces are installed first, since the variants look them up by name. Each variant is checked
 * against the texts it has to show. With a `bitmapSize` it becomes a drawn glyph sheet and a
 * description, both cached, and otherwise a description that refers to the copied face files.
 */
#include "bake/Steps.h"
#include "bake/fonts/GlyphSheet.h"
#include "engine/render/Texture.h"
#include "engine/text/DynamicFont.h"
#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

#include <fmt/core.h>

namespace vesper::bake {
namespace {

/// Change this along with the way that glyph sheets are drawn.
constexpr std::string_view cacheVersion = "glyphs 1";
// The size that the metrics are based on when a font has no `bitmapSize`.
constexpr float dynamicSize = 32;

/// One font to bake: an entry of the list of fonts, or its replacement for a language.
struct Variant {
    std::string path;
    // Refers into `FontBaker::_list`, so a variant must not outlive the baker.
    const Json& faceNames;
    std::optional<float> bitmapSize;
    std::vector<const LocaleText*> texts;
};

class FontBaker {
public:
    explicit FontBaker(Bake& bake) : _bake(bake), _list(bake.readYaml(bake.contentDir() / "fonts.yaml")) {}

    void run() {
        for (const auto& [name, face] : _list["faces"].members()) installFace(name, face);
        for (const auto& [name, font] : _list["fonts"].members()) {
            for (const Variant& variant : variantsOf(name, font)) bakeVariant(variant);
        }
    }

private:
    struct Face {
        StoredFont::Face stored;
        std::shared_ptr<FontFace> face;
        // Part of the cache key, so that a face file of another size makes the glyph sheets be
        // drawn again.
        std::uintmax_t fileSize = 0;
    };

    template <class T>
    T read(const Json& json) {
        // A missing entry gives the type's default, such as an empty optional for `bitmapSize`.
        T value{};
        if (!json.isNull()) fromJson(json, value, &_bake);
        return value;
    }

    void installFace(const std::string& name, const Json& entry) {
        const auto source = read<StoredFont::Face>(entry);
        // This ends the run, or the pictures that hold text would be drawn in another font, and cached so.
        if (!fs::is_regular_file(source.file)) {
            throw std::runtime_error(
                fmt::format("{}: {} is missing: see tools/packages.txt", _bake.describe(entry.origin), source.file));
        }
        const fs::path relative = "Fonts" / fs::path(source.file).filename();
        const fs::path copy = _bake.options().outDir / relative;
        const std::uintmax_t size = fs::file_size(source.file);
        // Only the size is compared, which spares reading and writing large files on every run.
        if (!fs::exists(copy) || fs::file_size(copy) != size) writeFile(copy, readFile(source.file));
        // The stored path is relative to the output folder, while the face used for baking is
        // opened from the source file.
        _faces[name] = {{relative.string(), source.index}, std::make_shared<FontFace>(source.file, source.index), size};
    }

    std::vector<Variant> variantsOf(const std::string& name, const Json& font) {
        const auto bitmapSize = read<std::optional<float>>(font["bitmapSize"]);
        const Json& replacements = font["replacements"];
        // The first variant is the default one and takes the texts of all languages that have no
        // replacement. With a replacement for "ja", a font "Title" also gets the variant
        // "Fonts/ja/Title", which takes only the Japanese texts.
        std::vector<Variant> variants{{name, font["faces"], bitmapSize}};
        for (const LocaleText& text : _bake.texts) {
            if (!replacements.find(text.language)) variants.front().texts.push_back(&text);
        }
        for (const auto& [language, faces] : replacements.members()) {
            variants.push_back({fmt::format("Fonts/{}/{}", language, name), faces, bitmapSize});
            for (const LocaleText& text : _bake.texts) {
                if (text.language == language) variants.back().texts.push_back(&text);
            }
        }
        return variants;
    }

    void bakeVariant(const Variant& variant) {
        const float size = variant.bitmapSize.value_or(dynamicSize);
        // `lineHeight` and `ascent` are factors of the size: at size 32, a line height of 1.5
        // gives 48.
        StoredFont stored{
            .metrics = {size, size * read<float>(_list["lineHeight"]), size * read<float>(_list["ascent"])}};
        std::vector<std::shared_ptr<FontFace>> faces;
        std::string faceSizes;
        for (const Json& name : variant.faceNames.list()) {
            const auto found = _faces.find(name.text());
            if (found == _faces.end()) return _bake.problem(name.origin, "there is no face " + name.text());
            stored.faces.push_back(found->second.stored);
            faces.push_back(found->second.face);
            faceSizes += fmt::format(" {}", found->second.fileSize);
        }
        if (faces.empty()) return _bake.problem(_list["fonts"].origin, variant.path + " has no faces");

        const DynamicFont font(stored.metrics, std::move(faces));
        // Done before the two kinds of font part ways, so missing glyphs are reported for dynamic
        // fonts as well.
        const std::set<char32_t> characters = checkedCharacters(variant, font);
        const std::string description = toJson(stored).dump();
        if (!variant.bitmapSize) return _bake.add(Bake::builtIn, Font::kind, variant.path, description);
        // The set is sorted, so the same characters give the same key in whatever order the texts
        // come.
        const std::string listed = encodeUtf8(std::u32string(characters.begin(), characters.end()));
        // The key has to name everything that shapes the sheet: the way of drawing, the path, the
        // metrics and faces, the size of each face file and the characters. Whatever it left out
        // could change and still get the old picture from the cache.
        bakeBitmap(variant.path, font, characters, stored,
                   fmt::format("{} {} {}{}\n{}", cacheVersion, variant.path, description, faceSizes, listed));
    }

    /// Those of the texts, and all of ASCII for the numbers that are put into them.
    std::set<char32_t> checkedCharacters(const Variant& variant, const DynamicFont& font) {
        std::set<char32_t> characters;
        for (char32_t character = U' '; character <= U'~'; ++character) characters.insert(character);
        for (const LocaleText* text : variant.texts) {
            for (const char32_t character : decodeUtf8(text->text)) {
                // Control characters such as line breaks need no glyph.
                if (character < U' ' || characters.contains(character)) continue;
                if (font.advance(character)) {
                    characters.insert(character);
                } else if (_reported.emplace(text, character).second) {
                    _bake.problem(text->origin,
                                  fmt::format("the font {} has no glyph for \"{}\" (U+{:04X})", variant.path,
                                              encodeUtf8({&character, 1}), std::uint32_t{character}));
                }
            }
        }
        return characters;
    }

    void bakeBitmap(const std::string& path, const DynamicFont& font, const std::set<char32_t>& characters,
                    StoredFont stored, const std::string& key) {
        // A bitmap font takes its glyphs from the texture, so it needs no faces at run time.
        // `stored` is a copy, and the caller's key was made while it still listed them.
        stored.faces.clear();
        stored.texture = path + "-glyphs";
        std::optional<Pixels> sheet;
        // Draws on first use and then returns the same sheet, so the description and the texture
        // share one drawing, and none is made if neither asks for it.
        const auto draw = [&]() -> Pixels& {
            return sheet ? *sheet : sheet.emplace(drawGlyphSheet(font, characters, stored));
        };
        const auto describe = [&] {
            // The drawing must come first, because it is given `stored` and the description is
            // made from `stored` afterwards.
            draw();
            return toJson(stored).dump();
        };
        _bake.add(Bake::builtIn, Font::kind, path, _bake.cached(key, describe));
        // The suffix keeps the picture apart from the description, which is cached under the plain
        // key.
        _bake.add(Bake::builtIn, Texture::kind, stored.texture,
                  _bake.cached(key + " bands", [&] { return StoredPicture::encode(draw()); }));
    }

    Bake& _bake;
    Json _list;
    std::map<std::string, Face> _faces;
    std::set<std::pair<const LocaleText*, char32_t>> _reported;
};

}  // namespace

void bakeFonts(Bake& bake) {
    FontBaker(bake).run();
}

}  // namespace vesper::bake
