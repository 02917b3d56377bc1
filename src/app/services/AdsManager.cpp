/*
 * Picks a network for each rewarded video and keeps the one `State` that both adaptors write to.
 * `Initialize` has to come first, because delays run as routines on the manager and requests
 * without it are refused. An accepted request sets the status to `Showing`, which blocks others
 * until an adaptor puts it back to `Wait`. The rewards then stay in the received count until it is
 * reset.
 */
#include "app/services/AdsManager.h"

#include "app/util/EnumUtil.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace vesper {

namespace {

// Takes its parameters by value, since the routine outlives the call that made it.
Routine coDelay(std::function<void()> action, float delay) {
    co_yield WaitSeconds{delay};
    action();
}

}  // namespace

void AdsManager::Initialize() {
    if (!state().instance) Object::create("AdsManager")->add<AdsManager>();
}

bool AdsManager::ShowRewardedAd(float delay) {
    // Round the networks and back to the first, which gets a second chance.
    const ServiceType first = GetNextPreferedType(ServiceType::Invalid);
    // `Invalid` leads to `EngineAds`, so the order tried is `EngineAds`, `AppLovin`, `EngineAds`.
    ServiceType type = first;
    do {
        if (ShowRewardedAd(type, delay)) return true;
        type = GetNextPreferedType(type);
    } while (type != first);
    return ShowRewardedAd(first, delay);
}

bool AdsManager::ShowRewardedAd(ServiceType type, float delay) {
    if (!state().instance || !IsEndRewardedAd() || !platform().device().isNetworkReachable()) return false;

    if (type == ServiceType::AppLovin && AppLovinAdaptor::ShowRewardedAd(delay)) {
        state().updateAction = &AppLovinAdaptor::updateCancelTimer;
    } else if (type == ServiceType::EngineAds && EngineAdsAdaptor::ShowRewardedAd(delay)) {
        // Clears the timer that an earlier plug-in video may have left.
        state().updateAction = nullptr;
    } else {
        return false;
    }
    // Set while the delay still runs, so a second request in that time is refused.
    state().status = eRewardedAdStatus::Showing;
    setLastService(type);
    return true;
}

bool AdsManager::IsEndRewardedAd() {
    return state().status != eRewardedAdStatus::Showing;
}

int AdsManager::GetRewardedAdReceivedCount() {
    return state().receivedCount;
}

void AdsManager::ResetRewardedAdReceivedCount() {
    state().receivedCount = 0;
}

AdsManager::ServiceType AdsManager::GetNextPreferedType(ServiceType lastType) {
    // The loop in `ShowRewardedAd` ends only because this cycle comes back to its first type; a
    // new network needs a place in it.
    return lastType == ServiceType::EngineAds ? ServiceType::AppLovin : ServiceType::EngineAds;
}

AdsManager::ServiceType AdsManager::ParseType(std::string_view key) {
    return EnumUtil<ServiceType>::parse(key, ServiceType::Invalid);
}

AdsManager::ServiceType AdsManager::LastService() {
    return state().lastType;
}

void AdsManager::setLastService(ServiceType type) {
    state().lastType = type;
    platform().preferences().setString(PrefsKey, std::string(enumName(type)));
    platform().preferences().save();
}

void AdsManager::onAppLovinEventReceived(const std::string& message) {
    AppLovinAdaptor::onEventReceived(message);
}

AdsManager::State& AdsManager::state() {
    return engine().get<State>();
}

bool AdsManager::ShowRewardedAdDelayed(bool (*isReady)(), void (*action)(), float delay) {
    if (!isReady()) return false;
    DelayedAction(
        [isReady, action] {
            // Readiness may be lost during the delay. Without the way back to `Wait`, no later
            // video could start.
            if (isReady()) {
                action();
            } else {
                state().status = eRewardedAdStatus::Wait;
            }
        },
        delay);
    return true;
}

void AdsManager::DelayedAction(std::function<void()> action, float delay) {
    state().instance->startRoutine(coDelay(std::move(action), delay));
}

void AdsManager::onWake() {
    // A second manager removes itself before it can replace the instance or the plug-in's
    // receiver.
    if (state().instance) return object().destroy();

    state().instance = this;
    object().keepAcrossScenes();
    AppLovinAdaptor::initialize(this);
}

void AdsManager::onUpdate() {
    // The comparison with `this` keeps a surplus manager from advancing the timer as well.
    if (state().instance.get() == this && !IsEndRewardedAd() && state().updateAction) state().updateAction();
}

}  // namespace vesper
