/*
 * Issues a set of loads at once and gathers the handles still unfinished into one routine that
 * waits for them. Synchronous loads leave no handles, so that routine ends without waiting.
 */
#include "assets/loading/ResourceUtil.h"

#include "app/util/EnumUtil.h"
#include "engine/audio/AudioClip.h"
#include "ui/dialogs/AbstractDialog.h"
#include "ui/effects/CutIn.h"

namespace vesper::ResourceUtil {
namespace {

constexpr R::SE minimumSounds[] = {R::SE::Common_Decide, R::SE::Common_Select, R::SE::Common_Cancel,
                                   R::SE::Common_Unavailable, R::SE::Common_Scroll};

template <class T>
void request(Requests& requests, const auto& keys, bool isAsync) {
    for (const auto key : keys) requests.add(loadSwitcher<T>(key, isAsync));
}

// Takes the results by value because a coroutine keeps its parameters in its frame; a reference
// would dangle once the caller's list is gone.
Routine coWaitFor(std::vector<ResourceResult> results) {
    for (const ResourceResult& result : results) co_yield result;
}

}  // namespace

Routine loadMinimum(bool isAsync) {
    Requests requests;
    request<AudioClip>(requests, minimumSounds, isAsync);
    return requests.coWaitForDone();
}

Routine loadCommon(bool isAsync) {
    Requests requests;
    request<AudioClip>(requests, EnumUtil<R::SE>::getValues(), isAsync);
    request<DataAsset>(requests, EnumUtil<R::Reference>::getValues(), isAsync);
    request<AbstractDialog>(requests, EnumUtil<R::Dialog>::getValues(), isAsync);
    request<AbstractCutIn>(requests, EnumUtil<R::CutIn>::getValues(), isAsync);
    return requests.coWaitForDone();
}

void Requests::add(ResourceResult result) {
    // loadSwitcher() gives an empty result for what is already loaded, and there is nothing to
    // wait for then.
    if (result) _requests.push_back(std::move(result));
}

Routine Requests::coWaitForDone() {
    return coWaitFor(std::exchange(_requests, {}));
}

}  // namespace vesper::ResourceUtil
