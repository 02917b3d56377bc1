#pragma once

#include "bake/Bake.h"

namespace vesper::bake {

/// Bakes and checks all content. Gives what was wrong, each with its file and line.
std::vector<std::string> bakeAll(const Options& options, const TypeRegistry& types);

// The steps, in the order they run.

void bakeTexts(Bake& bake);
void bakeFonts(Bake& bake);
void bakeAtlases(Bake& bake);
void bakeTables(Bake& bake);
/// Refuses a text, picture or row that a table names and that does not exist.
void checkTables(Bake& bake);
void bakeSounds(Bake& bake);
void bakeAnimators(Bake& bake);
void bakeTemplates(Bake& bake);
void bakeDataAssets(Bake& bake);
/// The news that ships with the game, and `resources/*.txt` as built-in texts.
void copyPackedFiles(Bake& bake);
/// Writes the bundles that changed, and their manifest.
void writeBundles(Bake& bake);

}  // namespace vesper::bake
