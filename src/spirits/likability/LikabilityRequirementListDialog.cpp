/*
 * Shows a spirit's likes and dislikes in a scroll view, under a title taken from the locale texts.
 */
#include "spirits/likability/LikabilityRequirementListDialog.h"

#include "engine/widgets/Text.h"
#include "spirits/likability/LikabilityRequirementListCell.h"
#include "ui/base/UiUtil.h"

namespace vesper {

// A type without master data adds no rows, since listFor then returns an empty list.
void LikabilityRequirementListDialog::setup(MagicType type) {
    _scrollView->addDataRange(LikabilityRequirement::listFor(type));
}

void LikabilityRequirementListDialog::fields(Fields& f) {
    AbstractCommonSimpleDialog::fields(f);
    f("scrollView", _scrollView);
}

void LikabilityRequirementListDialog::onStart() {
    AbstractCommonSimpleDialog::onStart();
    title()->setText(UiUtil::informationText("dialog/likabilityRequirementList/Title"));
}

}  // namespace vesper
