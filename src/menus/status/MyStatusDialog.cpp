/*
 * Shows the player's level, parameters, comment and medals, and marks what is new since an earlier
 * level. setup asks for play data first and, without it, only blanks the panel. Otherwise it
 * passes the last and the present level to helpers that write the figures and light the marks. A
 * tap on a medal comes back through the list's decision callback and opens a dialog for that
 * medal.
 */
#include "menus/status/MyStatusDialog.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"
#include "menus/status/MedalDescriptionDialog.h"
#include "menus/status/MedalListScrollView.h"
#include "ui/base/UiUtil.h"
#include "ui/effects/Gauge.h"

namespace vesper {
namespace {

std::string commentKeyAt(uint32_t level) {
    const PlayerCommentMasterData* row = findRowForLevel(dataManager().playerComments(), level);
    // A level below the first row gives an empty key, so two such levels compare as equal.
    return row ? row->comment : "";
}

}  // namespace

void MyStatusDialog::setup() {
    // The present level stands in as the last one, so nothing counts as new. The 0 has no effect,
    // as the other setup returns early without play data.
    setup(dataManager().hasPlayData() ? playData().level() : 0);
}

void MyStatusDialog::setup(uint32_t lastLevel) {
    if (!dataManager().hasPlayData()) {
        _myStatus.setEmpty();
        return;
    }
    const uint32_t level = playData().level();
    if (lastLevel != level) frame()->setAvtiveFooterImage(false);
    _myStatus.playerNameText.setText(locale().getTextOrEmpty(LocaleCategory::Name, "player"));
    // setParamter writes the figures as well as giving the answer, so the call is needed even
    // where the mark is not.
    _myStatus.newParameterImage->setActive(_myStatus.setParamter(lastLevel, level));
    UiUtil::showNumber(*_myStatus.currentMotivationText, playData().motivation());
    setupLevel(level, lastLevel);
    setupComment(level, lastLevel);
    setupMedals();
}

void MyStatusDialog::onClickZoom() {
    openCharacterPreview(*this, EventCharacterType::Player_Spirit);
}

void MyStatusDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("myStatus", _myStatus);
    f("commentText", _commentText);
    f("commentNewImage", _commentNewImage);
    f("medalListScrollView", _medalListScrollView);
}

void MyStatusDialog::onWake() {
    AbstractDialog::onWake();
    _myStatus.levelMax->setActive(false);
    _myStatus.levelUp->setActive(false);
    // Added here and not in setup, so that running setup again adds no second handler.
    _medalListScrollView->actionOnDecided().add(this, &MyStatusDialog::onClickMedalCell);
}

void MyStatusDialog::setupLevel(uint32_t newLevel, uint32_t lastLevel) {
    const bool changed = _myStatus.setLevel(lastLevel, newLevel);
    _myStatus.levelMax->setActive(playData().isMaxLevel());
    // At the highest level levelMax shows instead, so the two are not lit together.
    _myStatus.levelUp->setActive(changed && !playData().isMaxLevel());

    _myStatus.requiredExpToNextLevelText->setText(UiUtil::informationText("dialog/myStatus/NecessaryNextLevel") +
                                                  std::to_string(playData().restExpToNextLevel()));
    _myStatus.expGage->setValue(playData().expRatio());
    _myStatus.expGage->finish();
}

void MyStatusDialog::setupComment(uint32_t newLevel, uint32_t lastLevel) {
    const std::string key = commentKeyAt(newLevel);
    // Keys are compared, not texts. With rows at 1 and 5, going from 3 to 6 changes the key and
    // going from 5 to 6 does not. Taking the smaller level keeps a fall from marking anything.
    _commentNewImage->setActive(key != commentKeyAt(std::min(lastLevel, newLevel)));
    _commentText->setText(profileText(key));
}

void MyStatusDialog::setupMedals() {
    std::vector<const MedalData*> medals = playData().medals();
    // Sorts a local list of pointers, so the play data keep their order. Medals of equal index
    // stay in the order they came in.
    std::ranges::stable_sort(medals, {}, &MedalData::index);
    _medalListScrollView->addDataRange(medals);
}

void MyStatusDialog::onClickMedalCell(Ref<MedalListCell> cell) {
    UiUtil::openChosenDialog<MedalDescriptionDialog>(*this, *uiRoot(), R::Dialog::MedalDescriptionDialog,
                                                     *cell->data());
}

void MyStatusDialog::MyStatus::setEmpty() const {
    // The list holds copies, but each copy refers to the same text widget.
    for (const ParameterText& text :
         {playerNameText, levelText, hpText, mpText, defenceText, evasionText, maxMotivationText}) {
        text.setText("");
    }
    currentMotivationText->setText("");
    requiredExpToNextLevelText->setText("");
}

bool MyStatusDialog::MyStatus::setParamter(uint32_t lastLevel, uint32_t newLevel) const {
    // Pairs each text with the method that calculates its value, so that one loop writes and
    // compares them all. Evasion comes from calcAgility.
    const struct {
        const ParameterText& text;
        uint32_t (PlayerSpecData::*calc)(uint32_t) const;
    } parameters[] = {
        {hpText, &PlayerSpecData::calcHp},
        {mpText, &PlayerSpecData::calcMp},
        {defenceText, &PlayerSpecData::calcDefence},
        {evasionText, &PlayerSpecData::calcAgility},
        {maxMotivationText, &PlayerSpecData::calcMotivation},
    };
    levelUpImage->setActive(lastLevel != newLevel);

    const PlayerSpecData& spec = dataManager().playerSpec();
    bool anyRose = false;
    for (const auto& [text, calc] : parameters) {
        const uint32_t value = (spec.*calc)(newLevel);
        text.setText(std::to_string(value));
        // The |= keeps calling after the first rise, which later rows need for their own style.
        anyRose |= changeTextStyle(text, (spec.*calc)(lastLevel), value);
    }
    return anyRose;
}

bool MyStatusDialog::MyStatus::setLevel(uint32_t lastLevel, uint32_t newLevel) const {
    levelText.setText(locale().getTextOrEmpty(LocaleCategory::System, "level") + std::to_string(newLevel));
    return lastLevel != newLevel;
}

bool MyStatusDialog::MyStatus::changeTextStyle(const ParameterText& text, uint32_t lastValue, uint32_t newValue) const {
    // Only a rise is marked: 100 to 120 gets upColor and an outline, 120 to 100 the normal colour
    // without one.
    const bool rose = newValue > lastValue;
    text.changeStyle(rose ? upColor : normalColor, rose);
    return rose;
}

void MyStatusDialog::MyStatus::fields(Fields& f) {
    f("playerNameText", playerNameText);
    f("levelText", levelText);
    f("hpText", hpText);
    f("mpText", mpText);
    f("defenceText", defenceText);
    f("evasionText", evasionText);
    f("maxMotivationText", maxMotivationText);
    f("currentMotivationText", currentMotivationText);
    f("requiredExpToNextLevelText", requiredExpToNextLevelText);
    f("expGage", expGage);
    f("levelMax", levelMax);
    f("levelUp", levelUp);
    f("levelUpImage", levelUpImage);
    f("newParameterImage", newParameterImage);
    f("normalColor", normalColor);
    f("upColor", upColor);
}

}  // namespace vesper
