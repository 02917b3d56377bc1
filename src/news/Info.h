#pragma once

#include "app/util/TimeUtil.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {
class Fields;
}

/// The documents of the news site: one list of summaries, and a detail for each item that has one.
namespace vesper::Qv {

// The values are spelt as the documents spell them.
enum class InfoProject { invalid, brambleon, ledgerkin, vesperlock1111 };
enum class InfoTarget { invalid, all, web, app };
enum class InfoPlatform { invalid, all, android, ios };
enum class InfoLanguage { invalid, ja, en, zh_hant, zh_hans };

/// A record of a news document. Overrides of `refresh` and `validate` call the base, which does the children, first.
struct InfoBase {
    InfoBase() = default;
    InfoBase(const InfoBase&) = default;
    InfoBase& operator=(const InfoBase&) = default;
    virtual ~InfoBase() = default;

    virtual std::vector<InfoBase*> children() { return {}; }
    /// The texts that make up a version: the record's own, then its children's.
    virtual std::vector<std::string> contents();

    /// Normalises the fields.
    virtual void refresh();
    /// Throws `std::invalid_argument` at the first fault.
    virtual void validate();
    /// Every record that has been read goes through this before it is used.
    void onAfterDeserializeXml();

    /// False when the action throws, which is logged.
    static bool tryProcess(const std::function<void()>& action);
};

/// A text in one language.
struct InfoText : InfoBase {
    std::string lang;
    std::string text;

    InfoLanguage infoLang() const;

    std::vector<std::string> contents() override { return {lang, text}; }
    void refresh() override;
    void validate() override;
    void fields(Fields& f);
};

/// What a summary and a detail have in common.
struct Info : InfoBase {
    std::string project;
    std::string id;
    std::vector<std::string> targets;
    std::vector<std::string> platforms;
    std::string date;
    std::vector<InfoText> title;
    /// Compared as text.
    std::string version;

    InfoProject infoProject() const;
    std::vector<InfoTarget> infoTargets() const;
    std::vector<InfoPlatform> infoPlatforms() const;
    /// Throws when `date` is none.
    DateTime dateTime() const;
    /// Null when the language has none.
    const InfoText* getTitle(std::string_view lang) const;
    const InfoText* getTitle(InfoLanguage lang) const;

    // For tools that write documents.
    void setInfoTargets(const std::vector<InfoTarget>& values);
    void setInfoPlatforms(const std::vector<InfoPlatform>& values);
    void setDateTime(const DateTime& value);

    std::vector<InfoBase*> children() override;
    std::vector<std::string> contents() override;
    void refresh() override;
    void validate() override;
    void fields(Fields& f);
};

struct InfoSummary : Info {
    bool hasDetail = false;

    void fields(Fields& f);
};

struct InfoDetail : Info {
    std::vector<InfoText> message;

    const InfoText* getMessage(std::string_view lang) const;
    const InfoText* getMessage(InfoLanguage lang) const;
    bool hasMessage() const;
    /// For tools that write documents: makes `version` a hash of the contents.
    void updateVersion();

    std::vector<InfoBase*> children() override;
    void fields(Fields& f);
};

/// The summaries, oldest first. One that is not valid is dropped, and the others stay.
struct InfoSummaryList : InfoBase {
    std::vector<InfoSummary> list;

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    std::vector<InfoBase*> children() override;
    void refresh() override;
    void validate() override;
    void fields(Fields& f);
};

}  // namespace vesper::Qv
