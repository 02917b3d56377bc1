/*
 * Writes optional style values into a text and stores them by name. Both jobs walk one table of
 * names, members and setters, so a value listed there is stored and applied alike. A waking
 * component passes its own values down together with those of its shared preset, if it has one.
 */
#include "ui/text/TextPropertyOverrider.h"

namespace vesper {
namespace {

/// Calls `visit` with the stored name, the member and the text's setter of each value, in the order they apply.
void forEachValue(const auto& visit) {
    using Param = TextOverriddenParam;
    // `Fields` gets this name as the key, so a renamed entry no longer matches what was saved
    // under the old name.
    visit("fontSize", &Param::fontSize, &TextCustom::setFontSize);
    visit("lineSpacing", &Param::lineSpacing, &TextCustom::setLineSpacing);
    visit("horizontalOverflow", &Param::horizontalOverflow, &TextCustom::setHorizontalOverflow);
    visit("verticalOverflow", &Param::verticalOverflow, &TextCustom::setVerticalOverflow);
    visit("bestFit", &Param::bestFit, &TextCustom::setBestFit);
    visit("minSize", &Param::minSize, &TextCustom::setMinSize);
    visit("maxSize", &Param::maxSize, &TextCustom::setMaxSize);
    visit("color", &Param::color, &TextCustom::setColor);
    visit("mainThickness", &Param::mainThickness, &TextCustom::setMainThickness);
    visit("kerning", &Param::kerning, &TextCustom::setKerning);
    visit("outlineType", &Param::outlineType, &TextCustom::setOutlineType);
    visit("outlineColor", &Param::outlineColor, &TextCustom::setOutlineColor);
    visit("outlineThickness", &Param::outlineThickness, &TextCustom::setOutlineThickness);
    visit("scale", &Param::scale, &TextCustom::setRubyScale);
    visit("yOffset", &Param::yOffset, &TextCustom::setRubyYOffset);
}

}  // namespace

// Binds each setter to `text`, which leaves a call that takes just the value. The same member of
// `defaultParam` goes along by address, or null without a preset.
void TextOverriddenParam::apply(TextCustom& text, const TextOverriddenParam* defaultParam) const {
    forEachValue([&](const char*, auto member, auto setter) {
        (this->*member).apply(std::bind_front(setter, &text), defaultParam ? &(defaultParam->*member) : nullptr);
    });
}

void TextOverriddenParam::fields(Fields& f) {
    forEachValue([&](const char* key, auto member, auto) { f(key, this->*member); });
}

void TextPropertyOverrider::onApply(TextCustom& target) {
    priorParam.apply(target, defaultProperty ? &defaultProperty->value : nullptr);
}

}  // namespace vesper
