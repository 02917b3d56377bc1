#pragma once

#include "data/master/LikabilityRows.h"
#include "spirits/common/SpiritUi.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

/// One like or dislike: a rule, or all the rules about enemies that pull the same way.
class LikabilityRequirement {
public:
    LikabilityRequirement(const MagicLikabilityPointMasterData& rule, const MagicLikabilityPointLocaleMasterData& texts)
        : _pointMasterDataList{&rule}, _pointLocaleMasterData(&texts) {}

    /// Of that spirit, in table order. Rules without texts are left out.
    static std::vector<std::shared_ptr<LikabilityRequirement>> listFor(MagicType type);

    void add(const MagicLikabilityPointMasterData& rule) { _pointMasterDataList.push_back(&rule); }
    const auto& pointMasterDataList() const { return _pointMasterDataList; }
    const MagicLikabilityPointLocaleMasterData& pointLocaleMasterData() const { return *_pointLocaleMasterData; }
    bool completeQuest() const { return firstRule().completeQuest; }
    bool isLiked() const { return firstRule().ratio > 0; }

    std::string title() const;
    /// With a line for each enemy, if it is about enemies.
    std::string description() const;

private:
    const MagicLikabilityPointMasterData& firstRule() const { return *_pointMasterDataList.front(); }
    const MagicLikabilityPointLocaleParam& messages() const;

    std::vector<const MagicLikabilityPointMasterData*> _pointMasterDataList;
    const MagicLikabilityPointLocaleMasterData* _pointLocaleMasterData;
};

class LikabilityRequirementListCell final : public AbstractDataCell<std::shared_ptr<LikabilityRequirement>> {
public:
    using Data = LikabilityRequirement;

    void fields(Fields& f) override;

protected:
    void onSetup() override;

private:
    Ref<Text> _title, _description;
    SkinParts _likedSkin, _dislikedSkin;
};

class LikabilityRequirementListScrollView final
    : public AbstractScrollViewOf<std::shared_ptr<LikabilityRequirement>, LikabilityRequirementListCell> {};

}  // namespace vesper
