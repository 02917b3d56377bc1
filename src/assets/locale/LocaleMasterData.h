#pragma once

#include "assets/AbstractMasterData.h"

namespace vesper {

/// One text of one language.
struct LocaleMasterData final : AbstractMasterData {
    std::string key;
    std::string text;

    LocaleMasterData() = default;
    LocaleMasterData(std::string key, std::string text) : key(std::move(key)), text(std::move(text)) {}

    bool localizableSelf() const override { return true; }
    void onLocalize(LanguageType /*language*/) override {}
    void onXmlDeserialized() override;
    void fields(Fields& f);
};

/// The texts of one category.
struct LocaleMasterDataList final : AbstractMasterData {
    std::vector<LocaleMasterData> elements;

    Children children() override { return childrenOf(elements); }
    void fields(Fields& f);
};

/// The asset of one category, at "locale:" and the category's name.
class LocaleMasterDataContainer final : public AbstractMasterDataContainerOf<LocaleMasterDataList> {};

}  // namespace vesper
