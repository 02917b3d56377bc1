/*
 * Registers the components of the news dialogs, their lists and cells, and ties handler names to
 * the methods that answer clicks.
 */
#include "GameTypes.h"
#include "news/InformationButton.h"
#include "news/NoticeDescriptionDialog.h"
#include "news/NoticeSelectionDialog.h"
#include "news/StatusEffectDescriptionCell.h"

namespace vesper {

void registerNewsTypes(TypeRegistry& types) {
    types.components<InformationButton, NoticeSelectionDialog, NoticeSelectionScrollView, NoticeSelectionCell,
                     NoticeDescriptionDialog, StatusEffectDescriptionScrollView, StatusEffectDescriptionCell>();
    // The handler name is a string of its own: renaming the method does not change it, so both
    // must be kept in step.
    types.handler("onClick", &InformationButton::onClick);
    types.handler("onClickTwitterButton", &NoticeSelectionDialog::onClickTwitterButton);
    types.handler("onClickBrambleonSiteButton", &NoticeSelectionDialog::onClickBrambleonSiteButton);
    types.handler("onClickReview", &NoticeSelectionDialog::onClickReview);
}

}  // namespace vesper
