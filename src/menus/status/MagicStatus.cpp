/*
 * Fills the panel that shows a magic's name, icon and figures at a new likability level, and
 * colours each figure by how it compares with the last level. The magic type picks a set of
 * Parameter constants that carry label key, getter and formatter, so setup can treat the rows
 * alike. setup empties the panel first, then writes each row and reports whether a figure changed,
 * which MagicStatusDialog uses to light its new mark.
 */
#include "menus/status/MagicStatus.h"

#include "data/runtime/DataManager.h"
#include "engine/widgets/Image.h"
#include "spirits/common/SpiritUi.h"
#include "spirits/portraits/CharacterOverall.h"
#include "ui/base/UiUtil.h"
#include "ui/text/TextCustom.h"

#include <array>
#include <cmath>

namespace vesper {
namespace {

/// One of a magic's figures: the System text that names it, its value at a level, and how that is written.
struct Parameter {
    const char* nameKey;
    // A plain function pointer, so that the constants below can be constexpr.
    float (*valueAt)(const MagicSpecData& spec, uint32_t level);
    std::string (*format)(float value);
};

// Turns a getter into the one signature that Parameter holds. The getter is a template argument
// because a plain function pointer has no state to keep it in.
template <auto getter>
float read(const MagicSpecData& spec, uint32_t level) {
    return static_cast<float>((spec.*getter)(level));
}

std::string formatWhole(float value) {
    return std::to_string(std::lround(value));
}

constexpr Parameter attack{"attack", read<&MagicSpecData::getPower>, formatWhole};
// Healing reads the same power as attack and differs only in its label.
constexpr Parameter healing{"heal", read<&MagicSpecData::getPower>, formatWhole};
constexpr Parameter accuracy{"accuracy", read<&MagicSpecData::getAgility>, formatWhole};
constexpr Parameter luck{"luck", read<&MagicSpecData::getLuck>, formatWhole};
constexpr Parameter duration{"effectDuration", read<&MagicSpecData::getDuration>, MagicStatus::formatDuration};

/// Null for a row that the magic has no use for.
std::array<const Parameter*, 3> parametersOf(MagicType type) {
    switch (type) {
        case MagicType::Heal: return {&healing, &accuracy, &luck};
        case MagicType::Poison: return {&attack, &accuracy, &duration};
        case MagicType::Time: return {&duration, &accuracy, nullptr};
        default: return {&attack, &accuracy, &luck};
    }
}

std::string systemText(std::string_view key) {
    return LocaleData::current().getTextOrEmpty(LocaleCategory::System, key);
}

}  // namespace

bool MagicStatus::setup(MagicType type, uint32_t lastLevel, uint32_t newLevel) const {
    setEmpty();
    magicNameText->setText(LocaleReferenceData::current().getCharacterName(type));
    if (const AssetPtr<Sprite> mark = SpiritUi::markOf(type)) UiUtil::showSprite(*magicIcon, mark);
    const MagicData* magic = dataManager().magics().find(type);
    // Without data for the magic the name stays, and the figures remain blank from setEmpty.
    if (!magic) return false;

    const std::array rows{&parameterText1, &parameterText2, &parameterText3};
    const auto parameters = parametersOf(type);
    bool anyChanged = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ParameterTexts& row = *rows[i];
        const Parameter* parameter = parameters[i];
        // Set both ways, so that a row hidden for Time comes back when the panel is set up for
        // another magic.
        row.setActive(parameter != nullptr);
        if (!parameter) continue;

        const float value = parameter->valueAt(magic->spec(), newLevel);
        row.name->setText(systemText(parameter->nameKey));
        row.value.setText(parameter->format(value));
        // The |= evaluates its right side even after a change was found; a short-circuiting ||
        // would leave later rows unstyled.
        anyChanged |= changeTextStyle(row.value, parameter->valueAt(magic->spec(), lastLevel), value);
    }
    return anyChanged;
}

void MagicStatus::setEmpty() const {
    magicNameText->setText("");
    for (const ParameterTexts* row : {&parameterText1, &parameterText2, &parameterText3}) row->value.setText("");
}

bool MagicStatus::changeTextStyle(const ParameterText& text, float lastValue, float newValue) const {
    // Compares the values before rounding. An unchanged figure goes back to the normal colour
    // without an outline, which undoes an earlier marking.
    if (newValue == lastValue) {
        text.changeStyle(normalColor, false);
        return false;
    }
    text.changeStyle(newValue > lastValue ? upColor : downColor, true);
    return true;
}

std::string MagicStatus::formatDuration(float seconds) {
    // Rounding to tenths comes first so that a carry reaches the whole part: 0.96 gives 10 tenths
    // and "1", 12.34 gives 123 and "12.3", 0.5 gives 5 and ".5".
    const long tenths = std::lround(seconds * 10);
    std::string number;
    if (tenths >= 10) number = std::to_string(tenths / 10);
    if (tenths % 10 > 0) number += "." + std::to_string(tenths % 10);
    return number + systemText("seconds");
}

void MagicStatus::fields(Fields& f) {
    f("character", character);
    f("magicNameText", magicNameText);
    f("magicIcon", magicIcon);
    f("parameterText1", parameterText1);
    f("parameterText2", parameterText2);
    f("parameterText3", parameterText3);
    f("newImage", newImage);
    f("normalColor", normalColor);
    f("upColor", upColor);
    f("downColor", downColor);
}

void MagicStatus::ParameterTexts::setActive(bool active) const {
    name->object().setActive(active);
    separator->setActive(active);
    value.text->object().setActive(active);
}

void MagicStatus::ParameterTexts::fields(Fields& f) {
    f("name", name);
    f("separator", separator);
    f("value", value);
}

}  // namespace vesper
