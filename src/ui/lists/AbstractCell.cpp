/*
 * Turns input on a row into selection and decision. Input that changes the selection ends in
 * `select`, which stores the state through `setSelected` and then runs the hook and event for it;
 * a direct call to `setSelected` skips both. Deciding sets no flag of its own.
 */
#include "ui/lists/AbstractCell.h"

#include "app/util/DebugUtil.h"
#include "engine/core/Fields.h"
#include "engine/widgets/CanvasGroup.h"

namespace vesper {

void AbstractCell::onSwitch() {
    if (selected()) {
        onUnselect();
    } else {
        onSelect();
    }
}

void AbstractCell::onSwitchOrDecide() {
    if (!_selectable || selected()) {
        onDecide();
    } else {
        onSwitch();
    }
}

void AbstractCell::select(bool wanted) {
    // Stopping when nothing changes keeps an event from being raised again, as when a list
    // unselects all its other cells.
    if (!_selectable || wanted == selected()) return;
    setSelected(wanted);
    if (selected()) {
        processOnSelected();
    } else {
        processOnUnselected();
    }
}

void AbstractCell::setSelected(bool selected) {
    _selected = selected;
    if (_selectedIndicator) _selectedIndicator->setActive(selected);
}

void AbstractCell::setSelectable(bool selectable) {
    _selectable = selectable;
    if (selectable || !selected()) return;
    // `select(false)` would return at once here, since the cell is no longer selectable, so its
    // two steps are done directly.
    setSelected(false);
    processOnUnselected();
}

void AbstractCell::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("selectable", _selectable);
    f("selectedIndicator", _selectedIndicator);
    f("canvasGroup", _canvasGroup);
}

void AbstractCell::processOnSelected() {
    onSelected();
    _actionOnSelected();
}

void AbstractCell::processOnUnselected() {
    onUnselected();
    _actionOnUnselected();
}

void AbstractCell::processOnDecided() {
    onDecided();
    _actionOnDecided();
}

void AbstractCell::onWake() {
    AbstractUIComponent::onWake();
    // A cell of a hidden list can be selected before it wakes.
    if (_selectedIndicator) _selectedIndicator->setActive(_selected);
    if (!_canvasGroup) _canvasGroup = object().get<CanvasGroup>();
    DebugUtil::assertThat(static_cast<bool>(_canvasGroup), "_canvasGroup is null.");
}

}  // namespace vesper
