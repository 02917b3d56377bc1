#include "bake/sound/Source.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vesper::bake {

void SourceLine::fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message));
}

// Binary mode keeps the bytes as they are on disk, line ends included.
std::string readWhole(const std::filesystem::path& file) {
    const std::ifstream input(file, std::ios::binary);
    if (!input) SourceLine{file}.fail("cannot be read");
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

}  // namespace vesper::bake
