/*
 * Fills the pause view from a quest and a round number, and turns a confirmed wish to give up into
 * an event. The run itself is not touched here: the dialog raises the event and then closes, and
 * whoever listens decides what follows.
 */
#include "menus/quests/PauseDialog.h"

#include "assets/R.h"
#include "data/runtime/QuestData.h"
#include "engine/widgets/Text.h"
#include "menus/missions/MissionDetailScrollView.h"
#include "ui/base/UIRoot.h"
#include "ui/base/UiUtil.h"

namespace vesper {

void PauseDialog::setup(const QuestData& data, uint32_t currentRound) {
    _questNameText->setText(data.name());
    UiUtil::showNumber(*_currentRoundCountText, currentRound);
    _maxRoundCountText->setText(std::to_string(data.rounds().size()));
    _missionDetailScrollView->setup(data);
    _completedIndicator->setActive(data.completedMissions());
}

void PauseDialog::onClickGiveUp() {
    if (!FrameExclusion::getSharedLock() || closing()) return;
    openDialog([this] {
        R::playSE(R::SE::Common_Decide);
        const auto question = uiRoot()->showYesNoDialog(prefixedText("/GiveUpTitle"), prefixedText("/GiveUpMessage"));
        // The dialog is tested again after the event, because a listener may have destroyed it,
        // and close() would then be called on nothing.
        question->actionOnYes().add([self = Ref(this)] {
            if (self) self->_actionOnClickGiveUp();
            if (self) self->close(true);
            return true;
        });
        return question;
    });
}

void PauseDialog::fields(Fields& f) {
    WithPrefixedTexts::fields(f);
    f("questNameText", _questNameText);
    f("currentRoundCountText", _currentRoundCountText);
    f("maxRoundCountText", _maxRoundCountText);
    f("completedIndicator", _completedIndicator);
    f("missionDetailScrollView", _missionDetailScrollView);
}

}  // namespace vesper
