/*
 * Parses a textual call into target, handler and argument, and delivers it by climbing the object
 * tree until a handler accepts it.
 */
#include "engine/scene/Message.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace vesper {

Message::Message(std::string_view text) : _text(text) {
    // The argument is cut off first, so its dots do not split the name: "Shop.buy(a.b)" gives the
    // argument "a.b", then the target "Shop" and the handler "buy".
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        _argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    if (const std::size_t dot = text.rfind('.'); dot != std::string_view::npos) {
        _target = text.substr(0, dot);
        text.remove_prefix(dot + 1);
    }
    _handler = text;
}

void Message::send(Object& sender) const {
    if (empty()) return;
    try {
        Object* receiver = _target.empty() ? &sender : sender.findNearest(_target);
        while (receiver && !engine().types().callHandler(*receiver, _handler, _argument)) receiver = receiver->parent();
        if (!receiver) logError("nobody handles {} from {}", _text, sender.path());
    } catch (const std::exception& error) {
        logError("{} from {} failed: {}", _text, sender.path(), error.what());
    }
}

void Message::visit(Fields& f) {
    std::string text = _text;
    f.value(text);
    if (!f.reading()) return;
    *this = Message(text);
    if (!empty()) f.require("handler", _handler);
}

}  // namespace vesper
