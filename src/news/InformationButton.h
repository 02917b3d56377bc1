#pragma once

#include "engine/core/Event.h"
#include "ui/base/AbstractUIComponent.h"

namespace vesper {

/// Opens the news, and wears a mark while some of it is unread.
class InformationButton final : public AbstractUIComponent {
public:
    /// Has every button look at the news again.
    static void notifyRefresh();

    void refresh();
    void onClick();

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onStart() override;
    void onDestroy() override;

private:
    Ref<Object> _indicator;
    EventToken _subscription{};
};

}  // namespace vesper
