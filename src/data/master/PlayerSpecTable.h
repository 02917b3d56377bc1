#pragma once

#include "data/master/Params.h"

namespace vesper {

/// How the player grows. The formulas are of $level.
struct PlayerSpecMasterData : AbstractMasterData {
    uint32_t initialLevel = 1;
    uint32_t maxMp = 0;
    std::string hpExpression = "1";
    std::string mpExpression = "0";
    std::string defenceExpression = "0";
    std::string agilityExpression = "0";
    std::string motivationExpression = "0";
    ExpParam exp;
    /// Once a quest, the player is revived when left with at most this percentage of HP.
    uint32_t reviveThreshold = 0;

    void fields(Fields& f);
};

/// What the status screen says of the player from a level on.
struct PlayerCommentMasterData : AbstractMasterData {
    uint32_t baseLevel = 0;
    /// A Profile text.
    std::string comment;

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

/// The PlayerSpec table.
struct PlayerSpecMasterDataContent : AbstractMasterData {
    PlayerSpecMasterData spec;
    std::vector<PlayerCommentMasterData> commentList;

    void fields(Fields& f);
    Children children() override;
};

class PlayerSpecMasterDataContainer final : public AbstractMasterDataContainerOf<PlayerSpecMasterDataContent> {};

}  // namespace vesper
