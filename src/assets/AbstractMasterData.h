#pragma once

#include "engine/core/Asset.h"
#include "engine/platform/LanguageType.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

/// The base of every table row, of the records nested in rows, and of the content record that holds a table's lists.
/// A row's public fields are the columns of the authored table. Once loaded, rows are read-only.
class AbstractMasterData {
public:
    using Children = std::vector<AbstractMasterData*>;

    /// Marks a name that exists for testing only, and shows as nothing.
    static constexpr std::string_view debugPrefix = "[debug]";
    /// An authored enum value may carry a note for the author in front of it: "label:Value".
    static constexpr char valueSeparetor = ':';

    AbstractMasterData() = default;
    AbstractMasterData(const AbstractMasterData&) = default;
    AbstractMasterData& operator=(const AbstractMasterData&) = default;
    virtual ~AbstractMasterData() = default;

    /// The nested records, in the order of their columns.
    virtual Children children() { return {}; }

    /// Normalises a table that was read from its authored form. Overrides call their base first, so that nested
    /// records are done before their holder.
    virtual void onXmlDeserialized();

    virtual bool localizableSelf() const { return false; }
    bool localizable();
    void localize(LanguageType language);
    /// Throws `std::logic_error` unless overridden.
    virtual void onLocalize(LanguageType language);

    /// The bundle that holds the assets this row names; empty for built-in ones.
    virtual std::string assetBundle() const { return {}; }
    std::string getPath(std::string_view name) const;

    /// Keeps what follows the last separator, trimmed.
    static void unlabelValue(std::string& text);
    static void trimValue(std::string& text);
    /// Trims keys, names and codes.
    static void trimAscii(std::same_as<std::string> auto&... texts) { (trimValue(texts), ...); }
    /// The trimmed lines of a list column that are not empty.
    static std::vector<std::string> splitValues(std::string_view text);
    static bool isDebugText(std::string_view text);
    /// What a debug name shows as; none for any other name.
    static std::optional<std::string> getDebugText(std::string_view text);
    static std::string joinKeys(const std::vector<std::string>& keys);

protected:
    /// Lists single records and vectors of them as children.
    static Children childrenOf(auto&... members) {
        Children children;
        (collect(children, members), ...);
        return children;
    }

private:
    static void collect(Children& children, AbstractMasterData& record) { children.push_back(&record); }
    template <class Row>
    static void collect(Children& children, std::vector<Row>& rows) {
        for (Row& row : rows) children.push_back(&row);
    }
};

/// The asset that holds one table.
class AbstractMasterDataContainer : public DataAsset {
public:
    virtual AbstractMasterData& getContent() = 0;

    void onImported() override { getContent().onXmlDeserialized(); }
};

/// A table whose lists are the fields of `Content`.
template <std::derived_from<AbstractMasterData> Content>
class AbstractMasterDataContainerOf : public AbstractMasterDataContainer {
public:
    Content& content() { return _content; }
    const Content& content() const { return _content; }
    AbstractMasterData& getContent() override { return _content; }

    void fields(Fields& f) override { _content.fields(f); }

private:
    Content _content;
};

}  // namespace vesper
