/*
 * Shows or hides the keepsake images to match a list of spirits, after looking up the image of
 * each.
 */
#include "menus/home/MotifList.h"

#include "app/util/StringExtension.h"
#include "data/runtime/DataManager.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Image.h"

#include <algorithm>

namespace vesper {

Ref<Image> MotifList::get(MagicType type) const {
    // The first match wins: a second entry for the same spirit is never shown from here, though
    // reset still hides it.
    const auto motif = std::ranges::find(_motifList, type, &Motif::type);
    return motif == _motifList.end() ? nullptr : motif->image;
}

void MotifList::reset() const {
    for (const Motif& motif : _motifList) {
        if (motif.image) motif.image->setEnabled(false);
    }
}

void MotifList::apply(const std::vector<MagicType>& types) const {
    reset();
    for (const MagicType type : types) {
        // Until the player has reached the quest, Meteor stays hidden even when the list names it.
        if (type == MagicType::Meteor && !playData().hasReached(_meteorQuestKey)) continue;
        if (const Ref<Image> image = get(type)) image->setEnabled(true);
    }
}

void MotifList::validate() {
    _meteorQuestKey = StringExtension::TrimCustom(_meteorQuestKey);
}

void MotifList::fields(Fields& f) {
    f("motifList", _motifList);
    f("meteorQuestKey", _meteorQuestKey);
}

void MotifList::Motif::fields(Fields& f) {
    f("typeString", typeString);
    f("image", image);
}

}  // namespace vesper
