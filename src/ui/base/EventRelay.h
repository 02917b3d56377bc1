#pragma once

#include "app/AbstractBehaviour.h"
#include "assets/R.h"

#include <algorithm>
#include <vector>

namespace vesper {

/// Sits beside an animator, and passes the events of its clips on to the `Handler`s that have registered.
template <class Handler>
class EventRelay : public AbstractBehaviour, public Handler {
public:
    /// False when it is already there.
    bool add(Ref<Handler> handler) {
        if (std::ranges::find(_handlers, handler) != _handlers.end()) return false;
        _handlers.push_back(std::move(handler));
        return true;
    }
    /// False when it is not there.
    bool remove(const Ref<Handler>& handler) { return std::erase(_handlers, handler) > 0; }

    void notify(const std::function<void(Handler&)>& action) {
        const std::vector<Ref<Handler>> handlers = _handlers;
        for (const Ref<Handler>& handler : handlers) {
            if (handler) action(*handler);
        }
    }

    void onPlaySE(const std::string& name) { R::playSE(name); }

private:
    std::vector<Ref<Handler>> _handlers;
};

}  // namespace vesper
