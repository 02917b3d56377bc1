#pragma once

#include "menus/status/MagicStatus.h"
#include "ui/dialogs/AbstractDialog.h"
#include "ui/dialogs/StatusDialogFrame.h"

namespace vesper {

class LikabilityMeter;
class MagicData;
struct LikesOrDislikesMasterData;

/// All that is known of one spirit: its magic, its likability, and the profile that opens up as that grows.
class MagicStatusDialog final : public AbstractFrameExclusionDialogOf<StatusDialogFrame> {
public:
    void setup(MagicType type);
    /// Marks what has changed since its likability was at `lastLevel`.
    void setup(MagicType type, uint32_t lastLevel);
    using AbstractDialog::setup;

    void onClickZoom();
    void onClickConditionList();

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onOpened() override;

private:
    /// Three foods. One that the spirit has not told of yet shows as unknown.
    struct MagicFavoriteDislikeFoods {
        Ref<Text> firstValueText, secondValueText, thirdValueText;

        void show(const LikesOrDislikesMasterData& foods) const;
        void fields(Fields& f);
    };

    void setProfile(const MagicData& magic, uint32_t newLevel, uint32_t lastLevel);

    MagicStatus _magicStatus;
    Ref<LikabilityMeter> _magicLikability;
    Ref<Text> _magicEffectDescriptionText, _magicComment;
    MagicFavoriteDislikeFoods _magicFavoriteFoods, _magicDislikeFoods;
    Ref<Object> _favoriteNewImage, _dislikeNewImage, _commentNewImage;
    Ref<Object> _levelUpText, _overallPlaceholder;
    MagicType _magicType = MagicType::Absorb;
};

}  // namespace vesper
