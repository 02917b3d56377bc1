/*
 * Looks up a costume's row in the locale table and turns the text key in it into text. Names come
 * from the `Name` category, descriptions from the information texts.
 */
#include "spirits/costumes/CostumeTexts.h"

#include "data/runtime/DataManager.h"
#include "ui/base/UiUtil.h"

namespace vesper::CostumeTexts {

std::string name(CostumeType costume) {
    const CostumeLocaleMasterData* row = dataManager().costumeLocales().find(costume);
    return row ? dataManager().locale().getTextOrEmpty(LocaleCategory::Name, row->name) : "";
}

std::string description(CostumeType costume) {
    const CostumeLocaleMasterData* row = dataManager().costumeLocales().find(costume);
    return row ? UiUtil::informationText(row->description) : "";
}

}  // namespace vesper::CostumeTexts
