/*
 * Finds the rows at a path in the loaded tables, and reads their columns as trimmed text for the
 * checks. rowsAt splits the path, and collect walks the Json and makes a TableRow of each object
 * at its end. Rows point into bake.tables, so the tables must stay in place while rows are in use.
 * linkedRowsAt also carries the last key down to the rows that leave it blank.
 */
#include "bake/checks/TableRows.h"

#include "app/util/StringExtension.h"
#include "assets/AbstractMasterData.h"
#include "bake/Steps.h"

#include <fmt/core.h>

namespace vesper::bake {
namespace {

// A list uses up no part of the path, so lists are flattened at every level: for
// "MagicSpec.profileList.likes", the likes of each profile become rows. Whatever is not an object
// by then gives no row.
void collect(Bake& bake, const Json& json, std::span<const std::string> path, std::vector<TableRow>& rows) {
    for (const Json& element : json.list()) collect(bake, element, path, rows);
    if (!json.as<Json::Members>()) return;
    if (path.empty()) {
        rows.emplace_back(bake, json);
    } else {
        collect(bake, json[path.front()], path.subspan(1), rows);
    }
}

}  // namespace

std::string TableRow::text(std::string_view column) const {
    return StringExtension::TrimCustom((*_json)[column].text());
}

std::string TableRow::enumName(std::string_view column) const {
    std::string name = text(column);
    AbstractMasterData::unlabelValue(name);
    return name;
}

// Blank text, or text that does not begin with a number, gives 0, so a caller cannot tell it from
// a written 0.
double TableRow::number(std::string_view column) const {
    return std::strtod(text(column).c_str(), nullptr);
}

void TableRow::problem(std::string_view column, std::string_view message) const {
    _bake->problem(placeOf(column).origin, message);
}

void TableRow::require(std::string_view column, std::string_view catalogue, std::string_view name) const {
    _bake->require(placeOf(column), catalogue, name);
}

void TableRow::requireFilled(std::string_view column, std::string_view catalogue) const {
    if (text(column).empty()) return problem(column, fmt::format("the row needs its \"{}\"", column));
    require(column, catalogue, text(column));
}

const Json& TableRow::placeOf(std::string_view column) const {
    const Json* value = _json->find(column);
    // A column that was left out has no place of its own, so messages about it point at the row.
    return value ? *value : *_json;
}

std::vector<TableRow> rowsAt(Bake& bake, std::string_view path) {
    const std::vector<std::string> names = StringExtension::Split(path, {"."});
    std::vector<TableRow> rows;
    const auto table = bake.tables.find(names.front());
    if (table != bake.tables.end()) collect(bake, table->second, std::span(names).subspan(1), rows);
    return rows;
}

std::vector<LinkedRow> linkedRowsAt(Bake& bake, std::string_view path) {
    std::vector<LinkedRow> rows;
    std::string key;
    for (const TableRow& row : rowsAt(bake, path)) {
        if (!row.text("key").empty()) key = row.text("key");
        rows.push_back({key, row});
    }
    return rows;
}

void checkTables(Bake& bake) {
    checkTableColumns(bake);
    checkTableRules(bake);
    checkEventScripts(bake);
}

}  // namespace vesper::bake
