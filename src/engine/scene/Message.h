#pragma once

#include <string>
#include <string_view>

namespace vesper {

class Fields;
class Object;

/// A call that content makes into code, authored as "onClickBuy", "onPlaySE(SE_tap)" or "Shop.onClickBuy".
/// It goes to the nearest object, from the sender (or the object named before the dot) upward, that has a
/// component with that handler; see `TypeRegistry::handler`.
class Message {
public:
    Message() = default;
    explicit Message(std::string_view text);

    bool empty() const { return _handler.empty(); }
    const std::string& handler() const { return _handler; }
    const std::string& argument() const { return _argument; }

    /// Does nothing when empty, and logs an error when nobody handles it.
    void send(Object& sender) const;

    void visit(Fields& f);

private:
    std::string _text, _target, _handler, _argument;
};

}  // namespace vesper
