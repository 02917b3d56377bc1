#pragma once

#include "app/AbstractBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"

namespace vesper {

/// The base of a service that is made on first use and lives across scenes. Like every component it belongs to the
/// main thread. Overrides of the three hooks call the base first.
template <class T>
class SingletonComponent : public AbstractBehaviour {
public:
    /// Null once the application quits, or once the service was destroyed other than by `destroy()`.
    static Ref<T> instance() {
        Registration& registration = engine().get<Registration>();
        if (registration.isQuitting) return nullptr;
        if (!registration.instance) registration.instance = engine().world().findComponent<T>();
        if (!registration.instance)
            registration.instance = Object::create("[Singleton] " + typeName<T>())->template add<T>();
        return registration.instance;
    }

    /// For callers that only want the service to exist.
    static Ref<T> getInstance() { return instance(); }

    /// Never makes one.
    static Ref<T> rawInstance() { return engine().get<Registration>().instance; }

    /// Drops the service, so that the next use makes a new one. False when there was none.
    static bool destroy() {
        const Ref<T> dropped = std::exchange(engine().get<Registration>().instance, nullptr);
        if (dropped) dropped->object().destroy();
        return static_cast<bool>(dropped);
    }

protected:
    void onWake() override { object().keepAcrossScenes(); }
    void onQuit() override { engine().get<Registration>().isQuitting = true; }
    void onDestroy() override {
        if (rawInstance().get() == this) engine().get<Registration>().isQuitting = true;
    }

private:
    struct Registration {
        Ref<T> instance;
        bool isQuitting = false;
    };
};

}  // namespace vesper
