#pragma once

#include "engine/core/Event.h"
#include "ui/base/AbstractUIComponent.h"
#include "ui/base/FrameExclusion.h"

#include <optional>

namespace vesper {

class CanvasGroup;

/// A row of a list, which the player can select, unselect and decide on. Each of these runs a hook and then raises
/// an event, to which the list listens.
class AbstractCell : public AbstractUIComponent {
public:
    // What the row's controls call.

    virtual void onSelect() { select(true); }
    virtual void onUnselect() { select(false); }
    virtual void onSwitch();
    /// The first tap selects and the next decides. A cell that is not selectable decides at once.
    virtual void onSwitchOrDecide();
    virtual void onDecide() { processOnDecided(); }

    /// Does nothing when the cell is not selectable, or is in that state already.
    virtual void select(bool selected);
    void decide() { processOnDecided(); }

    virtual bool selected() const { return _selected; }
    /// Changes the flag and the indicator silently: the list is not told.
    virtual void setSelected(bool selected);
    bool selectable() const { return _selectable; }
    /// Switching it off unselects the cell.
    void setSelectable(bool selectable);

    const Ref<CanvasGroup>& canvasGroup() const { return _canvasGroup; }

    Event<>& actionOnSelected() { return _actionOnSelected; }
    Event<>& actionOnUnselected() { return _actionOnUnselected; }
    Event<>& actionOnDecided() { return _actionOnDecided; }

    void fields(Fields& f) override;

protected:
    virtual void processOnSelected();
    virtual void processOnUnselected();
    virtual void processOnDecided();
    virtual void onSelected() {}
    virtual void onUnselected() {}
    virtual void onDecided() {}

    void onWake() override;

private:
    bool _selectable = false;
    Ref<Object> _selectedIndicator;
    Ref<CanvasGroup> _canvasGroup;
    bool _selected = false;
    Event<> _actionOnSelected, _actionOnUnselected, _actionOnDecided;
};

/// Makes a cell answer the player only when it is the first to act in the frame. Having won, it may go on acting.
template <class Cell>
class FrameLockedCell : public Cell {
public:
    void onSelect() override {
        if (exclusion().getLock()) Cell::onSelect();
    }
    void onUnselect() override {
        if (exclusion().getLock()) Cell::onUnselect();
    }
    void onSwitch() override {
        if (exclusion().getLock()) Cell::onSwitch();
    }
    void onSwitchOrDecide() override {
        if (exclusion().getLock()) Cell::onSwitchOrDecide();
    }
    void onDecide() override {
        if (exclusion().getLock()) Cell::onDecide();
    }

protected:
    /// Taken on first use, because cells in templates are made where no game is running.
    FrameExclusion& exclusion() {
        if (!_exclusion) _exclusion = FrameExclusion::sharedExclusion().getChild();
        return *_exclusion;
    }

private:
    std::optional<FrameExclusion> _exclusion;
};

using AbstractFrameExclusionCell = FrameLockedCell<AbstractCell>;

}  // namespace vesper
