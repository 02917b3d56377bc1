#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Message.h"

namespace vesper {

/// Something that a control reports, both to the handler that its template names and to listeners added in code.
/// As a stored field it is the `Message`.
template <class... Args>
class ControlEvent : public Event<Args...> {
public:
    void raise(Object& sender, Args... args) const {
        _message.send(sender);
        (*this)(args...);
    }

    void visit(Fields& f) { _message.visit(f); }

private:
    Message _message;
};

}  // namespace vesper
