#pragma once

#include "menus/common/AbstractTicketOrVideoDialog.h"
#include "spirits/fortune/MagicCircle.h"
#include "spirits/fortune/TarotDescriptionCell.h"

namespace vesper {

class CharacterOverall;
class FortuneResultDialog;

/// The fortune-teller's table. It lists the cards in the pack, and draws one for a ticket or a video.
class FortuneDialog final : public AbstractTicketOrVideoDialog {
public:
    /// One of the available cards that are held least often: a rarity by its weight, however many cards have it, and
    /// then any card of that rarity. Null when there is none that the player has room for.
    static const TarotData* nextTarot();
    static std::vector<TarotCellData> getCellDataList();

    // A draw goes on when the table has been closed, so these two take no dialog.

    /// Gives the player the card and saves, which also records the ticket. Null when `root` has gone with its scene.
    static Ref<FortuneResultDialog> showFortuneResultDialog(const Ref<AbstractUIRoot>& root, const TarotData& card);
    /// The same behind a black screen. With `skipFade` the caller covers and uncovers it.
    static Routine coShowFortuneResultDialog(Ref<AbstractUIRoot> root, const TarotData* card, bool skipFade);

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onUpdate() override;
    void onOpened() override;
    Ref<AbstractDialog> onChoose(bool isAds) override;

    Ref<AbstractDialog> showMaxTarotDialog();
    void setupBalloonText();
    Routine coApplyOverall();

    MagicCircle _magicCircle;
    Ref<CharacterOverall> _character;
    Ref<Object> _overallPlaceholder, _speachBallonRoot;
    Ref<Text> _speachBallonText;
    Ref<TarotListScrollView> _tarotListScrollView;
};

}  // namespace vesper
