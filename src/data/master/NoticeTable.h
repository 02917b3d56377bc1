#pragma once

#include "assets/AbstractMasterData.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// A page of news. Its title and description are Notice texts.
struct InfomationMasterData : AbstractMasterData {
    std::string key;
    std::string title;
    std::string description;
    /// A key of the NoticeSprite reference table.
    std::string sprite;
    /// The message scrolls sideways.
    bool overflow = false;
    bool autoWrap = false;

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// A page of help.
struct HelpMasterData : InfomationMasterData {
    /// The page lists the status effects.
    bool isStatusEffect = false;

    void fields(Fields& f);
};

/// The Notice texts of a status effect. The help page lists them in table order.
struct StatusEffectLocaleMasterData : AbstractMasterData {
    EnumField<StatusEffectType, EnumLabels::NotAllowed> typeString;
    std::string name;
    std::string description;

    StatusEffectType type() const { return typeString.value(); }

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The Notice table.
struct NoticeMasterDataContent : AbstractMasterData {
    std::vector<InfomationMasterData> infomations;
    std::vector<HelpMasterData> helps;
    std::vector<StatusEffectLocaleMasterData> statusEffectLocales;

    void fields(Fields& f);
    Children children() override;
};

class NoticeMasterDataContainer final : public AbstractMasterDataContainerOf<NoticeMasterDataContent> {};

}  // namespace vesper
