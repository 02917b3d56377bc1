/*
 * Builds table assets from YAML and puts them in the resource cache under the paths of the baked
 * ones, where the next load finds them. The base values go in first and the test's own on top, so
 * a test gives just the columns it cares about.
 */
#include "support/TestTables.h"

#include "assets/R.h"
#include "assets/loading/ResourceManager.h"
#include "engine/core/JsonFields.h"
#include "engine/scene/TypeRegistry.h"

#include <yaml-cpp/yaml.h>

namespace vesper {
namespace {

// With a power of 10 and a tension of 2, an attack comes to 20.
const TestTables baseTables = {
    {R::MasterData::System, R"(
system:
  maxHitProbability: 100
  criticalCorrection: 50
  weaknessCorrection: 20
  reverseCorrection: 30
  hitProbabilityExpression: 100
  criticalExpression: 0
  playerDamageExpression: $power
  motivationHealInterval: 600)"},
    {R::MasterData::PlayerSpec, R"(
spec:
  maxMp: 999
  hpExpression: 100
  mpExpression: 20
  defenceExpression: 1
  agilityExpression: 1
  motivationExpression: 10
  exp: {baseValue: 100, ratio: 10})"},
    {R::MasterData::MagicSpec, R"(
system:
  attackDamageExpression: $power * $tension
  healExpression: $power * $tension
  poisonDamageExpression: $power * $tension
  absorbExpression: $power * $tension)"},
};

struct StrictContext final : ContentContext {
    AssetPtr<> findAsset(std::string_view /*kind*/, std::string_view /*name*/) override { return nullptr; }
    void refuse(const Json& where, std::string_view reason) override {
        throw std::invalid_argument(std::string(reason) + " at " + where.dump());
    }
};

Json fromYaml(const YAML::Node& node) {
    // Numbers stay texts here, and `fromJson` turns them into the type of the field.
    if (node.IsScalar()) return node.Scalar();
    if (node.IsSequence()) {
        Json::List list;
        for (const YAML::Node& element : node) list.push_back(fromYaml(element));
        return list;
    }
    Json record;
    for (const auto& pair : node) record.member(pair.first.Scalar()) = fromYaml(pair.second);
    return record;
}

void overlay(DataAsset& asset, const TestTables& tables, R::MasterData table) {
    StrictContext context;
    if (tables.contains(table)) fromJson(fromYaml(YAML::Load(tables.at(table))), asset, &context);
}

}  // namespace

void installTables(const TestTables& tables) {
    for (const R::MasterData table : enumValues<R::MasterData>()) {
        const AssetPtr<DataAsset> asset =
            engine().types().makeDataAsset(std::string(enumName(table)) + "MasterDataContainer");
        // Not every table has a container type. Texts are passed over, so the game's own stay in
        // use.
        if (!asset || table == R::MasterData::Locale) continue;
        overlay(*asset, baseTables, table);
        overlay(*asset, tables, table);
        // Must follow both layers, so that it sees the final values.
        asset->onImported();
        ResourceManager::instance()->cache(*R::getPath(table), asset);
    }
}

}  // namespace vesper
