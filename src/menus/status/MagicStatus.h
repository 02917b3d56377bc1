#pragma once

#include "assets/GameEnums.h"
#include "menus/status/StatusParts.h"

namespace vesper {

class CharacterOverall;
class Image;
class Text;

/// The panel of a spirit's status that names it and gives the figures of its magic. Which figures these are depends
/// on the magic.
struct MagicStatus {
    /// One figure with its name.
    struct ParameterTexts {
        Ref<Text> name;
        Ref<Object> separator;
        ParameterText value;

        void setActive(bool active) const;
        void fields(Fields& f);
    };

    Ref<CharacterOverall> character;
    Ref<Text> magicNameText;
    Ref<Image> magicIcon;
    ParameterTexts parameterText1, parameterText2, parameterText3;
    Ref<Object> newImage;
    Color normalColor = Color::black();
    Color upColor{0, 1, 0, 1};
    Color downColor{1, 0, 0, 1};

    /// The levels are of likability. True when a figure differs between them.
    bool setup(MagicType type, uint32_t lastLevel, uint32_t newLevel) const;
    void setEmpty() const;
    /// True when the values differ.
    bool changeTextStyle(const ParameterText& text, float lastValue, float newValue) const;

    /// With at most one decimal and no zero before the point (".5"), and then the unit.
    static std::string formatDuration(float seconds);

    void fields(Fields& f);
};

}  // namespace vesper
