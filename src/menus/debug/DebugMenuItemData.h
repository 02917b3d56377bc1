#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace vesper {

/// A row of a debug menu.
class AbstractDebugMenuItemData {
public:
    virtual ~AbstractDebugMenuItemData() = default;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// Its group's `clearTemporary` removes it.
    bool temporary() const { return _temporary; }

protected:
    AbstractDebugMenuItemData(std::string name, bool temporary) : _name(std::move(name)), _temporary(temporary) {}

private:
    std::string _name;
    bool _temporary;
};

using DebugMenuItemPtr = std::shared_ptr<AbstractDebugMenuItemData>;

/// A row that does something.
class DebugMenuItemData final : public AbstractDebugMenuItemData {
public:
    /// True closes the menu.
    using Callback = std::function<bool()>;

    DebugMenuItemData(std::string name, Callback callback, bool temporary = true);

    bool decide() const { return _callback && _callback(); }

private:
    Callback _callback;
};

/// A row that opens a list of further rows, under a description.
class DebugMenuItemGroupData final : public AbstractDebugMenuItemData {
public:
    DebugMenuItemGroupData(std::string name, std::string description, bool temporary);
    explicit DebugMenuItemGroupData(std::string name, bool temporary = true);
    /// A description without `temporary` would be taken for it.
    DebugMenuItemGroupData(std::string name, const char* description) = delete;

    void add(std::string name, DebugMenuItemData::Callback callback, bool temporary = true);
    void add(DebugMenuItemPtr item) { _items.push_back(std::move(item)); }
    void clear() { _items.clear(); }
    void clearTemporary();

    std::size_t count() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    const std::string& description() const { return _description; }
    void setDescription(std::string description) { _description = std::move(description); }
    /// When set, `refresh` takes the description from it.
    std::function<std::string()>& funcOnRefreshDescription() { return _funcOnRefreshDescription; }
    void refresh();

private:
    std::list<DebugMenuItemPtr> _items;
    std::string _description;
    std::function<std::string()> _funcOnRefreshDescription;
};

using DebugMenuGroupPtr = std::shared_ptr<DebugMenuItemGroupData>;

}  // namespace vesper
