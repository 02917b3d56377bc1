/*
 * Turns authored YAML into stored data assets, each a record of `type` and `fields`. Tables are
 * first joined from all files of a folder and then passed through a real asset object, so what is
 * stored is that object's own form. Files under "assets" are stored as written, with the theme
 * filled in, and are read into an object only after writing.
 */
#include "bake/content/Tables.h"

#include "bake/Steps.h"
#include "bake/content/Substitution.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

namespace vesper::bake {
namespace {

/// Lists grow, and records take the later file's fields.
void join(Json& table, Json more) {
    if (table.as<Json::List>() && more.as<Json::List>()) {
        for (Json& row : *more.as<Json::List>()) table.as<Json::List>()->push_back(std::move(row));
    } else if (table.as<Json::Members>() && more.as<Json::Members>()) {
        // Fields that both records have are joined in turn, so lists nested in them grow too.
        for (auto& [key, value] : *more.as<Json::Members>()) join(table.member(key), std::move(value));
    } else if (!more.isNull()) {
        table = std::move(more);
    }
}

AssetPtr<DataAsset> makeDataAsset(Bake& bake, const std::string& type, std::uint32_t origin) {
    AssetPtr<DataAsset> asset = bake.types().makeDataAsset(type);
    if (!asset) bake.problem(origin, fmt::format("unknown class of data asset \"{}\"", type));
    return asset;
}

std::string stored(const std::string& type, Json fields) {
    return Json(Json::Members{{"type", type}, {"fields", std::move(fields)}}).dump();
}

}  // namespace

std::string importTable(Bake& bake, const std::string& type, const Json& content) {
    const AssetPtr<DataAsset> asset = makeDataAsset(bake, type, content.origin);
    if (!asset) return {};
    fromJson(content, *asset, &bake);
    // Has to run between reading and `toJson`, or its changes would not be in the stored form.
    asset->onImported();
    return stored(type, toJson(*asset));
}

void bakeTables(Bake& bake) {
    for (const fs::path& file : bake.files("tables", ".yaml")) {
        // The folder names the table, so the files directly inside "tables/Quest" all end up in
        // "Quest".
        join(bake.tables[file.parent_path().filename().string()], bake.readYaml(file));
    }
    for (auto& [name, content] : bake.tables) {
        // Taken out first, so that it is not read as a field. Without it, "Quest" gets the class
        // "QuestMasterDataContainer".
        const Json type = content.take("type");
        bake.place("tables", DataAsset::kind, name,
                   importTable(bake, type.isNull() ? name + "MasterDataContainer" : type.text(), content));
    }
}

void bakeDataAssets(Bake& bake) {
    for (const fs::path& file : bake.files("assets", ".yaml")) {
        Json fields = applyTheme(bake, bake.readYaml(file));
        const std::string type = fields.take("type").text();
        bake.place(bake.relative(file), DataAsset::kind, file.stem().string(), stored(type, fields));
        // The object is thrown away; this is done for the problems it reports. `type` and `fields`
        // are captured by value because the loop's variables are gone by then.
        bake.afterWriting([&bake, type, fields] {
            if (const auto asset = makeDataAsset(bake, type, fields.origin)) fromJson(fields, *asset, &bake);
        });
    }
}

}  // namespace vesper::bake
