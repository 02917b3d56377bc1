/*
 * Runs the whole bake from the command line. Exit code 2 means missing arguments, and 1 means that
 * the bake listed problems or threw; either way the messages go to stderr.
 */
#include "GameTypes.h"
#include "bake/Steps.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace vesper;
    if (argc < 3) {
        std::fputs(
            "usage: bake CONTENT_DIR OUT_DIR [MORE_CONTENT_DIR...]\n"
            "Pictures and sound are cached in $VESPERLOCK_BAKE_CACHE, or in bake-cache beside OUT_DIR.\n",
            stderr);
        return 2;
    }

    bake::Options options{.contentDirs = {argv[1]}, .outDir = std::filesystem::absolute(argv[2])};
    options.contentDirs.insert(options.contentDirs.end(), argv + 3, argv + argc);
    const char* cache = std::getenv("VESPERLOCK_BAKE_CACHE");
    // The output path was made absolute above, so even a bare name has a parent: "out" given in
    // /work puts the cache in /work/bake-cache.
    options.cacheDir = cache ? cache : options.outDir.parent_path() / "bake-cache";

    TypeRegistry types;
    registerGameTypes(types);
    try {
        const std::vector<std::string> problems = bake::bakeAll(options, types);
        for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
