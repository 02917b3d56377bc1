#pragma once

#include "engine/render/Sprite.h"
#include "menus/common/WithPrefixedTexts.h"
#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class Image;

/// A dialog that gives something for a ticket or for a rewarded video. A medal that waives ads makes the video's
/// button free. Its template starts from `_TicketOrVideoDialog`.
class AbstractTicketOrVideoDialog : public WithPrefixedTexts<AbstractFrameExclusionCommonDialog> {
public:
    void onClickUseTicket();
    void onClickVideoAds();

    void fields(Fields& f) override;

protected:
    /// The player has asked for it, and holds a ticket if that is the way chosen; nothing is paid yet. No other choice
    /// is taken while the dialog that this returns, if any, is open.
    virtual Ref<AbstractDialog> onChoose(bool isAds) = 0;

    /// Takes the ticket, without saving. False when a video has to be watched instead.
    bool payAtOnce(bool isAds);
    /// Shows the tickets held, and offers their button while there are any.
    void refreshTickets();
    void disableChoices();

    void onStart() override;

private:
    void choose(bool isAds);
    std::uint32_t ticketCount() const;

    Ref<Button> _videoAdsButton, _useTicketButton;
    Ref<Text> _ticketCountText;
    /// The picture and the words on the video's button.
    Ref<Image> _videoAdsText;
    Ref<Text> _videoAdsCaption;
    AssetPtr<Sprite> _skipVidelAdsSprite;
    /// Empty when no present is a ticket.
    std::string _skipAdsPresentKey;
};

}  // namespace vesper
