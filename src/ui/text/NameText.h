#pragma once

#include "engine/scene/Component.h"

namespace vesper {

class Text;

/// Shows the name of an object in a text, by default the one beside it: at the start, or every frame.
class NameText final : public Component {
public:
    bool updateAlways() const { return _updateAlways; }
    void setUpdateAlways(bool always) { _updateAlways = always; }
    const Ref<Object>& target() const { return _target; }
    void setTarget(Ref<Object> target) { _target = std::move(target); }
    const Ref<Text>& text() const { return _text; }
    void setText(Ref<Text> text) { _text = std::move(text); }

    void refresh();
    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onStart() override { refresh(); }
    void onUpdate() override;

private:
    bool _updateAlways = false;
    Ref<Object> _target;
    Ref<Text> _text;
};

}  // namespace vesper
