/*
 * Maps news pages, help pages and status effect texts to their data names and trims their strings.
 * NoticeMasterDataContent is the root of the three lists and exposes them as children.
 */
#include "data/master/NoticeTable.h"

#include "engine/core/Fields.h"

namespace vesper {

void InfomationMasterData::fields(Fields& f) {
    f("key", key);
    f("title", title);
    f("description", description);
    f("sprite", sprite);
    f("overflow", overflow);
    f("autoWrap", autoWrap);
}

void InfomationMasterData::onXmlDeserialized() {
    trimAscii(key, title, description, sprite);
}

void HelpMasterData::fields(Fields& f) {
    // HelpMasterData's fields() replaces the inherited one, so without this call the page's key,
    // texts and layout flags would go unnamed. The trimming hook is inherited and needs no such
    // step.
    InfomationMasterData::fields(f);
    f("isStatusEffect", isStatusEffect);
}

void StatusEffectLocaleMasterData::fields(Fields& f) {
    f("typeString", typeString);
    f("name", name);
    f("description", description);
}

void StatusEffectLocaleMasterData::onXmlDeserialized() {
    trimAscii(name, description);
}

void NoticeMasterDataContent::fields(Fields& f) {
    f("infomations", infomations);
    f("helps", helps);
    f("statusEffectLocales", statusEffectLocales);
}

AbstractMasterData::Children NoticeMasterDataContent::children() {
    return childrenOf(infomations, helps, statusEffectLocales);
}

}  // namespace vesper
