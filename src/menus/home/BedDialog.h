#pragma once

#include "menus/common/AbstractTicketOrVideoDialog.h"
#include "menus/common/CountdownTextReference.h"

namespace vesper {

class Gauge;

/// Shows how long motivation needs to come back, and refills it at once for a ticket or a video.
class BedDialog final : public AbstractTicketOrVideoDialog {
public:
    /// Refills and saves, and gives the dialog that says so.
    Ref<AbstractDialog> healMotivation();
    void refresh();
    void setRestMotivationHealTime(std::uint32_t restTime) { _countdown.set(restTime); }

    void fields(Fields& f) override;

private:
    void onStart() override;
    void onUpdate() override { refresh(); }
    Ref<AbstractDialog> onChoose(bool isAds) override;

    Ref<Text> _currentMotivationText, _maxMotivationText;
    Ref<Gauge> _motivationGauge;
    CountdownTextReference _countdown;
};

}  // namespace vesper
