/*
 * Shows one group of a tree of debug rows at a time. Deciding a group descends into it and puts
 * the group left behind on a stack, from which the back button returns. Deciding an action runs
 * it, and its result says whether the menu closes.
 */
#include "menus/debug/DebugMenuDialog.h"

#include "engine/widgets/Text.h"

namespace vesper {

void DebugMenuItemCell::fields(Fields& f) {
    AbstractDataCell::fields(f);
    f("nameText", _nameText);
    f("groupMark", _groupMark);
}

void DebugMenuItemCell::onSetup() {
    _nameText->setText(data() ? data()->name() : "");
    _groupMark->setActive(std::dynamic_pointer_cast<DebugMenuItemGroupData>(data()) != nullptr);
}

void DebugMenuDialog::setup(Param param) {
    _param = std::move(param);
    setupItems(_param.root);
}

void DebugMenuDialog::setupItems(DebugMenuGroupPtr group) {
    // A null group, or the one already shown, leaves the list untouched.
    if (!group || group == _currentGroup) return;
    _currentGroup = std::move(group);
    _view->clear();
    _view->addDataRange(*_currentGroup);
    title()->setText(_currentGroup->name());
    _description->setText(_currentGroup->description());
}

void DebugMenuDialog::onDecideItem(const Ref<DebugMenuItemCell>& cell) {
    if (DebugMenuGroupPtr group = std::dynamic_pointer_cast<DebugMenuItemGroupData>(cell->data())) {
        // Pushed before `setupItems` replaces the current group, or the way back would be lost.
        if (_currentGroup) _parentStack.push(_currentGroup);
        setupItems(std::move(group));
    } else if (const auto action = std::dynamic_pointer_cast<DebugMenuItemData>(cell->data())) {
        if (action->decide()) close(true);
    }
}

void DebugMenuDialog::onClickBack() {
    if (_parentStack.empty()) {
        close(true);
        return;
    }
    // `setupItems` takes its own copy of the pointer, so popping the stack afterwards is harmless
    // to it.
    setupItems(_parentStack.top());
    _parentStack.pop();
}

void DebugMenuDialog::fields(Fields& f) {
    AbstractCommonDialog::fields(f);
    f("view", _view);
    f("description", _description);
}

void DebugMenuDialog::onWake() {
    AbstractCommonDialog::onWake();
    _view->actionOnDecided().add(this, &DebugMenuDialog::onDecideItem);
}

void DebugMenuDialog::onUpdate() {
    // Updates may come before a tree has been handed over.
    if (!_currentGroup) return;
    _currentGroup->refresh();
    _description->setText(_currentGroup->description());
}

}  // namespace vesper
