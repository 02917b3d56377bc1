#pragma once

#include "engine/scene/Component.h"

namespace vesper {

class Button;
class Text;

/// For a development scene: a button that shows a rewarded video, and a log of what happened, newest line first.
class AdsTestScene final : public Component {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;
    void onUpdate() override;

    void onClick();
    void note(const std::string& line);

    Ref<Button> _button;
    Ref<Text> _text;
    bool _isShowing = false;
};

}  // namespace vesper
