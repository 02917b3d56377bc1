/*
 * Walks down a random path through a JSON value and replaces what it stops at.
 */
#include "support/SpoilJson.h"

#include "engine/core/Json.h"

namespace vesper {

void spoil(Json& json, std::minstd_rand& random) {
    // About one time in eight it stops here, so whole records and lists are replaced too, not just
    // leaves. Empty ones lead nowhere and are replaced as well.
    const bool goesDeeper = random() % 8 != 0;
    if (auto* members = json.as<Json::Members>(); goesDeeper && members && !members->empty()) {
        return spoil((*members)[random() % members->size()].second, random);
    }
    if (auto* list = json.as<Json::List>(); goesDeeper && list && !list->empty()) {
        if (random() % 4 == 0) list->push_back(Json(list->front()));
        return spoil((*list)[random() % list->size()], random);
    }
    const Json awkward[] = {Json(), true,   0,  -1,     100,      INT64_MIN,    INT64_MAX,      UINT64_MAX,
                            1e308,  -1e308, "", "Fire", "Poison", Json::List(), Json::Members()};
    json = awkward[random() % std::size(awkward)];
}

}  // namespace vesper
