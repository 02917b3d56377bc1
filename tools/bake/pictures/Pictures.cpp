/*
 * Turns a folder of drawings and recipes into finished pictures. The paths are sorted and handed
 * to a composer, which makes one picture for a drawing and one for each combination of a recipe's
 * variables. Both ways meet in one method that checks the name, reads the canvas attributes and
 * has the SVG inlined. Mistakes found without a position are thrown as std::invalid_argument, and
 * the callers that know the element or the recipe add file and line.
 */
#include "bake/pictures/Pictures.h"

#include "bake/pictures/SvgInliner.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace vesper::bake {
namespace {

namespace fs = std::filesystem;

constexpr float maxSide = 4096;

/// Reads exactly N numbers from an attribute, or gives `fallback` when it is absent.
template <size_t N>
std::array<float, N> readNumbers(SvgElement root, const char* name, const Palette& palette,
                                 std::array<float, N> fallback) {
    if (!root.node.attribute(name)) return fallback;
    std::istringstream stream(SvgInliner::attribute(root, name, palette));
    std::array<float, N> numbers{};
    for (float& number : numbers) stream >> number;
    // Too few numbers set the fail state, and anything left over is caught by reading one more
    // word. For two numbers, "1" and "1 2 3" are both refused, and so is an attribute that is
    // present but empty.
    if (std::string rest; stream.fail() || stream >> rest) {
        root.fail(std::string(name) + " takes " + std::to_string(N) + " number(s)");
    }
    return numbers;
}

int readSide(SvgElement root, const char* name, const Palette& palette) {
    // The fallback of 0 lies below the range, so an absent attribute is refused by the same check.
    const float side = readNumbers<1>(root, name, palette, {0})[0];
    if (side < 1 || side > maxSide || side != std::floor(side)) {
        root.fail(std::string(name) + " must be a whole number of pixels from 1 to 4096");
    }
    return static_cast<int>(side);
}

/// One palette for each way of choosing a value for every variable of a recipe's `each`.
std::vector<Palette> combinationsOf(const YAML::Node& each) {
    // Starting from one empty palette, each variable multiplies the list by its number of values:
    // two colours and three sizes give 1, then 2, then 6 palettes, the last variable changing
    // fastest. No variables leave one palette; a variable with an empty list leaves none.
    std::vector<Palette> combinations(1);
    for (const auto& variable : each) {
        std::vector<Palette> extended;
        for (const Palette& chosen : combinations) {
            for (const std::string& value : variable.second.as<std::vector<std::string>>()) {
                // The chosen palette is copied, not linked as the outer one, because the list that
                // holds it is replaced after this round.
                extended.emplace_back(chosen).set(variable.first.as<std::string>(), value);
            }
        }
        combinations = std::move(extended);
    }
    return combinations;
}

/// Collects the pictures of one folder tree and keeps their names unique.
class Composer {
public:
    explicit Composer(fs::path directory) : _directory(std::move(directory)) {}

    void addDrawing(const fs::path& path) {
        const SvgElement root = _library.root(path);
        try {
            add(path.stem().string(), path, root, Palette());
        } catch (const std::invalid_argument& error) {
            // Gives errors such as a repeated name the position of the root element. Errors from
            // fail() are std::runtime_error and pass this handler untouched.
            root.fail(error.what());
        }
    }

    void addRecipes(const fs::path& path) {
        try {
            for (const YAML::Node& recipe : YAML::LoadFile(path.string())) addRecipe(path, recipe);
        } catch (const YAML::Exception& error) {
            const int line = std::max(error.mark.line, 0) + 1;
            throw std::runtime_error(path.string() + ":" + std::to_string(line) + ": " + error.msg);
        }
    }

    std::vector<Picture> take() { return std::move(_pictures); }

private:
    void addRecipe(const fs::path& path, const YAML::Node& recipe) {
        try {
            // Three required keys and a size of three together rule out any further key.
            if (!recipe.IsMap() || !recipe["name"] || !recipe["draw"] || !recipe["each"] || recipe.size() != 3) {
                throw std::invalid_argument("a recipe has exactly the keys name, draw and each");
            }
            // Both the reference and the name may use the variables. If the name does not change
            // with them, the second combination fails as a duplicate.
            for (const Palette& palette : combinationsOf(recipe["each"])) {
                const std::string reference = palette.substitute(recipe["draw"].as<std::string>());
                const SvgElement root = _library.find(path, reference);
                if (!root) throw std::invalid_argument("unknown reference '" + reference + "'");
                add(palette.substitute(recipe["name"].as<std::string>()), path, root, palette);
            }
        } catch (const std::invalid_argument& error) {
            // The handler in addRecipes turns this into a message with the recipe's line.
            throw YAML::Exception(recipe.Mark(), error.what());
        }
    }

    void add(const std::string& name, const fs::path& source, SvgElement root, const Palette& palette) {
        // Names are unique over the whole tree, not just within a folder, and across drawings and
        // recipes alike.
        if (const auto [first, isNew] = _sources.emplace(name, source); !isNew) {
            throw std::invalid_argument("the picture '" + name + "' is also made by " + first->second.string());
        }
        if (std::string_view(root.node.name()) != "svg") root.fail("a picture must be an <svg> element");

        Picture& picture = _pictures.emplace_back();
        picture.name = name;
        // For ui/button.svg below the directory this is "ui", and for a file directly in it,
        // empty. A recipe's pictures take the folder of the recipe, not that of the drawing.
        picture.group = source.lexically_relative(_directory).parent_path().generic_string();
        picture.source = source;
        picture.width = readSide(root, "width", palette);
        picture.height = readSide(root, "height", palette);
        // The defaults declared in Picture serve as fallbacks, here and for the scale and the
        // border below.
        const auto pivot = readNumbers<2>(root, "data-pivot", palette, {picture.pivotX, picture.pivotY});
        picture.pivotX = pivot[0];
        picture.pivotY = pivot[1];
        picture.pixelsPerUnit = readNumbers<1>(root, "data-ppu", palette, {picture.pixelsPerUnit})[0];
        if (picture.pixelsPerUnit <= 0) root.fail("data-ppu must be positive");
        picture.border = readNumbers(root, "data-border", palette, picture.border);
        picture.svg = SvgInliner::inlined(_library, root, palette);
    }

    fs::path _directory;
    // Shared by all pictures of the run, so a file that many of them refer to is parsed once.
    SvgLibrary _library;
    std::map<std::string, fs::path> _sources;
    std::vector<Picture> _pictures;
};

}  // namespace

std::vector<Picture> composePictures(const fs::path& picturesDir) {
    if (!fs::exists(picturesDir)) return {};
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(picturesDir)) paths.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());

    Composer composer(picturesDir);
    for (const fs::path& path : paths) {
        // An SVG file whose name starts with an underscore makes no picture of its own but can
        // still be referred to. The underscore makes no difference to recipes.
        const bool isLibrary = path.filename().string().starts_with('_');
        if (path.extension() == ".svg" && !isLibrary) composer.addDrawing(path);
        if (path.extension() == ".yaml") composer.addRecipes(path);
    }
    return composer.take();
}

}  // namespace vesper::bake
