#pragma once

#include "bake/Bake.h"

namespace vesper::bake {

/// A row of a table as it was authored, which can say what is wrong with it by file and line.
class TableRow {
public:
    TableRow(Bake& bake, const Json& json) : _bake(&bake), _json(&json) {}

    /// Trimmed; empty when left out.
    std::string text(std::string_view column) const;
    /// An enum column, without its label.
    std::string enumName(std::string_view column) const;
    bool flag(std::string_view column) const { return text(column) == "true"; }
    double number(std::string_view column) const;

    void problem(std::string_view column, std::string_view message) const;
    /// `name` must be in the catalogue. It may come from `column`, or be made of it.
    void require(std::string_view column, std::string_view catalogue, std::string_view name) const;
    /// The column must be filled in, with something from the catalogue.
    void requireFilled(std::string_view column, std::string_view catalogue) const;

private:
    const Json& placeOf(std::string_view column) const;

    Bake* _bake;
    const Json* _json;
};

/// A row with the key that it has or takes from above.
struct LinkedRow {
    std::string key;
    TableRow row;
};

/// The rows at a path such as "Quest.rounds", or the records nested in them: "MagicSpec.profileList.likes".
std::vector<TableRow> rowsAt(Bake& bake, std::string_view path);
std::vector<LinkedRow> linkedRowsAt(Bake& bake, std::string_view path);

/// Every column that names a row, a text or a picture names one that exists, and every formula can be evaluated.
void checkTableColumns(Bake& bake);
/// The rows of quests, enemies and events fit together.
void checkTableRules(Bake& bake);
/// No story event would hang, or lose its ending when it is skipped.
void checkEventScripts(Bake& bake);

}  // namespace vesper::bake
