#pragma once

#include "menus/status/StatusParts.h"
#include "ui/dialogs/AbstractDialog.h"
#include "ui/dialogs/StatusDialogFrame.h"

namespace vesper {

class Gauge;
class MedalListCell;
class MedalListScrollView;
class Text;

/// The player's level, parameters and medals, with a word on how far the apprenticeship has come.
class MyStatusDialog final : public AbstractFrameExclusionDialogOf<StatusDialogFrame> {
public:
    void setup();
    /// Marks what is new since the player was at `lastLevel`.
    void setup(uint32_t lastLevel);
    using AbstractDialog::setup;

    void onClickZoom();

    void fields(Fields& f) override;

protected:
    void onWake() override;

private:
    /// The panel of figures.
    struct MyStatus {
        ParameterText playerNameText, levelText;
        ParameterText hpText, mpText, defenceText, evasionText, maxMotivationText;
        Ref<Text> currentMotivationText, requiredExpToNextLevelText;
        Ref<Gauge> expGage;
        Ref<Object> levelMax, levelUp, levelUpImage, newParameterImage;
        Color normalColor = Color::black();
        Color upColor{0, 1, 0, 1};

        void setEmpty() const;
        /// True when a parameter rose.
        bool setParamter(uint32_t lastLevel, uint32_t newLevel) const;
        /// True when the levels differ.
        bool setLevel(uint32_t lastLevel, uint32_t newLevel) const;
        /// True when the value rose.
        bool changeTextStyle(const ParameterText& text, uint32_t lastValue, uint32_t newValue) const;
        void fields(Fields& f);
    };

    void setupLevel(uint32_t newLevel, uint32_t lastLevel);
    void setupComment(uint32_t newLevel, uint32_t lastLevel);
    void setupMedals();
    void onClickMedalCell(Ref<MedalListCell> cell);

    MyStatus _myStatus;
    Ref<Text> _commentText;
    Ref<Object> _commentNewImage;
    Ref<MedalListScrollView> _medalListScrollView;
};

}  // namespace vesper
