/*
 * Opens the help page for the button that was tapped, with the decide sound, unless the frame's
 * shared lock is refused.
 */
#include "menus/options/TosDialog.h"

#include "assets/R.h"
#include "news/NoticeDescriptionDialog.h"
#include "ui/base/UIRoot.h"

namespace vesper {

void TosDialog::openPage(std::string_view helpKey) {
    if (!FrameExclusion::getSharedLock()) return;
    openDialog([&] {
        R::playSE(R::SE::Common_Decide);
        return NoticeDescriptionDialog::openHelp(*uiRoot(), helpKey);
    });
}

}  // namespace vesper
