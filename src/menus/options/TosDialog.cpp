#include "menus/options/TosDialog.h"

#include "assets/R.h"
#include "assets/locale/LocaleData.h"
#include "engine/widgets/Text.h"
#include "news/NoticeDescriptionDialog.h"
#include "ui/base/UIRoot.h"

namespace vesper {

void TosDialog::fields(Fields& f) {
    AbstractCommonYesNoDialog::fields(f);
    f("message", _message);
    f("localePrefix", _localePrefix);
}

void TosDialog::onStart() {
    AbstractCommonYesNoDialog::onStart();
    title()->setText(locale().getTextOrEmpty(LocaleCategory::Information, _localePrefix + "/Title"));
    _message->setText(locale().getTextOrEmpty(LocaleCategory::Information, _localePrefix + "/Message"));
}

void TosDialog::openPage(std::string_view helpKey) {
    if (!FrameExclusion::getSharedLock()) return;
    openDialog([&] {
        R::playSE(R::SE::Common_Decide);
        return NoticeDescriptionDialog::openHelp(*uiRoot(), helpKey);
    });
}

}  // namespace vesper
