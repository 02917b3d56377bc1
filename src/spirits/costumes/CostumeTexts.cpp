#include "spirits/costumes/CostumeTexts.h"

#include "data/runtime/DataManager.h"
#include "spirits/common/SpiritUi.h"

namespace vesper::CostumeTexts {

std::string name(CostumeType costume) {
    const CostumeLocaleMasterData* row = dataManager().costumeLocales().find(costume);
    return row ? dataManager().locale().getTextOrEmpty(LocaleCategory::Name, row->name) : "";
}

std::string description(CostumeType costume) {
    const CostumeLocaleMasterData* row = dataManager().costumeLocales().find(costume);
    return row ? SpiritUi::informationText(row->description) : "";
}

}  // namespace vesper::CostumeTexts
