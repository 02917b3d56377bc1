#pragma once

#include "data/save/SerializableContainers.h"
#include "engine/scene/Object.h"
#include "ui/text/OverriddenValue.h"
#include "ui/text/TextCustom.h"

namespace vesper {

/// A text style in which every value is optional.
struct TextOverriddenParam {
    using OverriddenHorizontalWrapMode = OverriddenValue<HorizontalWrapMode>;
    using OverriddenVerticalWrapMode = OverriddenValue<VerticalWrapMode>;
    using OverriddenOutlineType = OverriddenValue<TextCustom::OUTLINE_TYPE>;

    /// Gives the text each value that this style overrides, or else that `defaultParam` does.
    void apply(TextCustom& text, const TextOverriddenParam* defaultParam) const;
    void fields(Fields& f);

    OverriddenInt fontSize;
    OverriddenFloat lineSpacing;
    OverriddenHorizontalWrapMode horizontalOverflow;
    OverriddenVerticalWrapMode verticalOverflow;
    OverriddenBool bestFit;
    OverriddenInt minSize, maxSize;
    OverriddenColor color;
    OverriddenFloat mainThickness, kerning;
    OverriddenOutlineType outlineType;
    OverriddenColor outlineColor;
    OverriddenFloat outlineThickness;
    /// Of the readings.
    OverriddenFloat scale, yOffset;
};

/// A style that many texts share.
class TextOverriddenProperty final : public SerializableValue<TextOverriddenParam> {};

/// Styles a component when its object wakes.
class PropertyOverriderBase : public Component {
public:
    virtual void apply() = 0;

protected:
    void onWake() override { apply(); }
};

/// Styles a `Target`, by default the one on the same object, from values of its own and a shared preset.
template <class Target, class Property, class Param>
class PropertyOverriderBaseOf : public PropertyOverriderBase {
public:
    void apply() override {
        if (!_target) _target = object().template get<Target>();
        if (_target) onApply(*_target);
    }

    void fields(Fields& f) override {
        PropertyOverriderBase::fields(f);
        f("defaultProperty", defaultProperty);
        f("priorParam", priorParam);
        f("target", _target);
    }

    AssetPtr<Property> defaultProperty;
    Param priorParam;

protected:
    virtual void onApply(Target& target) = 0;

private:
    Ref<Target> _target;
};

class TextPropertyOverrider final
    : public PropertyOverriderBaseOf<TextCustom, TextOverriddenProperty, TextOverriddenParam> {
protected:
    void onApply(TextCustom& target) override;
};

}  // namespace vesper
