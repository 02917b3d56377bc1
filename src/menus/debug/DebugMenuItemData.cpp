/*
 * Builds the rows of the debug menu and keeps the groups up to date. A group shares ownership of
 * its rows, which may be groups themselves.
 */
#include "menus/debug/DebugMenuItemData.h"

namespace vesper {

DebugMenuItemData::DebugMenuItemData(std::string name, Callback callback, bool temporary)
    : AbstractDebugMenuItemData(std::move(name), temporary), _callback(std::move(callback)) {}

DebugMenuItemGroupData::DebugMenuItemGroupData(std::string name, std::string description, bool temporary)
    : AbstractDebugMenuItemData(std::move(name), temporary), _description(std::move(description)) {}

DebugMenuItemGroupData::DebugMenuItemGroupData(std::string name, bool temporary)
    : AbstractDebugMenuItemData(std::move(name), temporary) {}

void DebugMenuItemGroupData::add(std::string name, DebugMenuItemData::Callback callback, bool temporary) {
    add(std::make_shared<DebugMenuItemData>(std::move(name), std::move(callback), temporary));
}

void DebugMenuItemGroupData::clearTemporary() {
    // Removes only direct rows. A temporary row inside a lasting group stays, and so does a null
    // entry.
    _items.remove_if([](const DebugMenuItemPtr& item) { return item && item->temporary(); });
}

void DebugMenuItemGroupData::refresh() {
    // Without a function, the description last set remains.
    if (_funcOnRefreshDescription) _description = _funcOnRefreshDescription();
}

}  // namespace vesper
