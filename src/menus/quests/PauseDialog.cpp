#include "menus/quests/PauseDialog.h"

#include "assets/R.h"
#include "assets/locale/LocaleData.h"
#include "data/runtime/QuestData.h"
#include "engine/widgets/Text.h"
#include "menus/missions/MissionDetailScrollView.h"
#include "ui/base/UIRoot.h"

namespace vesper {

void PauseDialog::setup(const QuestData& data, uint32_t currentRound) {
    _questNameText->setText(data.name());
    _currentRoundCountText->setText(std::to_string(currentRound));
    _maxRoundCountText->setText(std::to_string(data.rounds().size()));
    _missionDetailScrollView->setup(data);
    _completedIndicator->setActive(data.completedMissions());
}

void PauseDialog::onClickGiveUp() {
    if (!FrameExclusion::getSharedLock() || closing()) return;
    openDialog([this] {
        R::playSE(R::SE::Common_Decide);
        const auto question = uiRoot()->showYesNoDialog(text("/GiveUpTitle"), text("/GiveUpMessage"));
        question->actionOnYes().add([self = Ref(this)] {
            if (self) self->_actionOnClickGiveUp();
            if (self) self->close(true);
            return true;
        });
        return question;
    });
}

void PauseDialog::fields(Fields& f) {
    AbstractDialog::fields(f);
    f("questNameText", _questNameText);
    f("currentRoundCountText", _currentRoundCountText);
    f("maxRoundCountText", _maxRoundCountText);
    f("completedIndicator", _completedIndicator);
    f("missionDetailScrollView", _missionDetailScrollView);
    f("message", _message);
    f("localePrefix", _localePrefix);
}

void PauseDialog::onStart() {
    AbstractDialog::onStart();
    title()->setText(text("/Title"));
    _message->setText(text("/Message"));
}

std::string PauseDialog::text(const char* suffix) const {
    return locale().getTextOrEmpty(LocaleCategory::Information, _localePrefix + suffix);
}

}  // namespace vesper
