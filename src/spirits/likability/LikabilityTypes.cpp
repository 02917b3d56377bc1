/*
 * Makes the likability components known to the type registry, and ties the handler name
 * onClickDetail to the result cell's method that opens the list of likes and dislikes.
 */
#include "engine/scene/TypeRegistry.h"
#include "spirits/SpiritTypes.h"
#include "spirits/likability/LikabilityMeter.h"
#include "spirits/likability/LikabilityRequirementListCell.h"
#include "spirits/likability/LikabilityRequirementListDialog.h"
#include "spirits/likability/LikabilityResultCell.h"
#include "spirits/likability/LikabilityResultDialog.h"

namespace vesper {

void registerLikabilityTypes(TypeRegistry& types) {
    types.components<LikabilityMeter, LikabilityResultDialog, LikabilityResultScrollView, LikabilityResultCell,
                     LikabilityRequirementListDialog, LikabilityRequirementListScrollView,
                     LikabilityRequirementListCell>();
    types.handler("onClickDetail", &LikabilityResultCell::onClickDetail);
}

}  // namespace vesper
