#pragma once

#include "menus/common/CountdownTextReference.h"
#include "ui/base/AbstractUIComponent.h"
#include "ui/text/FractionTextReference.h"

namespace vesper {

class Button;
class Gauge;

/// The strip at the head of the home and the world map: tarot cards, money, and motivation with the time until its
/// next point. It reads the player every frame, so nobody has to tell it of a change.
class HeaderStatus final : public AbstractUIComponent {
public:
    void refresh();
    void refreshMotivation(std::uint32_t value, std::uint32_t max);
    void onClickTarot();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onUpdate() override { refresh(); }

    Ref<Button> _tarotButton;
    Ref<Text> _tarotText, _moneyText;
    CountdownTextReference _countdown;
    FractionTextReference _motivationText;
    Ref<Gauge> _motivationGauge;
};

}  // namespace vesper
