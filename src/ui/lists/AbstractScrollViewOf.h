#pragma once

#include "app/util/CollectionExtensions.h"
#include "app/util/DebugUtil.h"
#include "engine/scene/Template.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractScrollView.h"

#include <functional>
#include <vector>

namespace vesper {

/// `AbstractScrollViewOf<Cell>` is a list of cells, and `AbstractScrollViewOf<Item, Cell>` one of items.
template <class... Types>
class AbstractScrollViewOf;

/// A list of cells made from a template, with borders between them if it has a template for those. The layout
/// group of the content stacks them.
///
/// A comparison is three-way. Every sort keeps the order of equals, whether or not `stable` asks for it.
template <class Cell>
class AbstractScrollViewOf<Cell> : public AbstractScrollView {
public:
    using CellPredicate = std::function<bool(const Cell&)>;
    using CellComparison = std::function<int(const Cell&, const Cell&)>;

    bool exclusiveSelection() const { return _exclusiveSelection; }
    const TemplateOf<Cell>& cellPrefab() const { return _cellPrefab; }
    const AssetPtr<Template>& borderPrefab() const { return _borderPrefab; }
    bool enabledBorder() const { return _borderPrefab != nullptr; }

    /// From top to bottom.
    const std::vector<Ref<Cell>>& cells() const { return _cells; }
    bool hasCells() const { return !_cells.empty(); }
    bool hasBorders() const { return !_borders.empty(); }
    bool containsCell(const Ref<Cell>& cell) const { return cell && ArrayExtension::contains(_cells, cell); }
    bool containsCell(const CellPredicate& predicate) const { return static_cast<bool>(findCell(predicate)); }
    virtual Ref<Cell> findCell(const CellPredicate& predicate) const {
        return ArrayExtension::find(_cells, [&](const Ref<Cell>& cell) { return predicate(*cell); });
    }

    Event<Ref<Cell>>& actionOnSelected() { return _actionOnSelected; }
    Event<Ref<Cell>>& actionOnUnselected() { return _actionOnUnselected; }
    Event<Ref<Cell>>& actionOnDecided() { return _actionOnDecided; }

    virtual Ref<Cell> addCell() {
        const Ref<Cell> cell = _cellPrefab.instantiate(&content());
        if (hasCells()) addBorder(cell);
        setupCell(cell);
        _cells.push_back(cell);
        onAddedCell(cell);
        return cell;
    }

    /// Destroys the cell, without unselecting it. False when it is not in the list.
    virtual bool removeCell(Ref<Cell> cell) {
        if (!containsCell(cell)) return false;
        removeBorder(cell);
        std::erase(_cells, cell);
        cell->object().destroy();
        return true;
    }

    virtual void clear() {
        for (const Ref<Cell>& cell : std::exchange(_cells, {})) {
            if (cell) cell->object().destroy();
        }
        for (const Border& border : std::exchange(_borders, {})) border.object->destroy();
        reposition();
    }

    virtual void sortByCell(const CellComparison& comparison, bool /*stable*/ = true) {
        if (!hasCells()) return;
        const Ref<Cell> wasFirst = _cells.front();
        ListExtension::stableSort(_cells, [&](const Ref<Cell>& a, const Ref<Cell>& b) { return comparison(*a, *b); });
        for (Border& border : _borders) {
            if (border.cell == _cells.front()) border.cell = wasFirst;
        }
        std::size_t place = 0;
        for (const Ref<Cell>& cell : _cells) {
            if (const Ref<Object> border = getBorder(cell)) border->setSiblingIndex(place++);
            cell->object().setSiblingIndex(place++);
        }
    }

    void fields(Fields& f) override {
        AbstractScrollView::fields(f);
        f("exclusiveSelection", _exclusiveSelection);
        f("cellPrefab", _cellPrefab);
        f("borderPrefab", _borderPrefab);
    }

protected:
    /// Connects a new cell's events to the list.
    virtual void setupCell(Ref<Cell> cell) {
        cell->actionOnSelected().add(this, [this, cell] { processOnSelectedCell(cell); });
        cell->actionOnUnselected().add(this, [this, cell] { processOnUnselectedCell(cell); });
        cell->actionOnDecided().add(this, [this, cell] { processOnDecidedCell(cell); });
    }

    /// The border that stands before the cell.
    virtual Ref<Object> getBorder(const Ref<Cell>& cell) const {
        return ArrayExtension::find(_borders, [&](const Border& border) { return border.cell == cell; }).object;
    }

    virtual Ref<Object> addBorder(const Ref<Cell>& cell) {
        if (!_borderPrefab) return nullptr;
        const Ref<Object> border = _borderPrefab->instantiate(&content());
        _borders.push_back({cell, border});
        cell->object().setSiblingIndex(border->siblingIndex());
        return border;
    }

    /// For a cell that is about to leave. If it is the first, the next takes its place and loses its border too.
    virtual void removeBorder(const Ref<Cell>& cell) {
        if (!containsCell(cell)) return;
        destroyBorderOf(cell);
        if (cell == _cells.front() && _cells.size() > 1) destroyBorderOf(_cells[1]);
    }

    virtual void onAddedCell(Ref<Cell> /*cell*/) {}
    virtual void onSelectedCell(Ref<Cell> /*cell*/) {}
    virtual void onUnselectedCell(Ref<Cell> /*cell*/) {}
    virtual void onDecidedCell(Ref<Cell> /*cell*/) {}

    std::vector<Ref<Cell>> _cells;

private:
    struct Border {
        Ref<Cell> cell;
        Ref<Object> object;
    };

    void destroyBorderOf(const Ref<Cell>& cell) {
        if (const Ref<Object> border = getBorder(cell)) border->destroy();
        std::erase_if(_borders, [&](const Border& border) { return border.cell == cell; });
    }

    void processOnSelectedCell(Ref<Cell> cell) {
        if (_exclusiveSelection) {
            // A copy, because a listener may change the list.
            for (const Ref<Cell>& other : std::vector(_cells)) {
                if (other && other != cell) other->select(false);
            }
        }
        onSelectedCell(cell);
        _actionOnSelected(cell);
    }

    void processOnUnselectedCell(Ref<Cell> cell) {
        onUnselectedCell(cell);
        _actionOnUnselected(cell);
    }

    void processOnDecidedCell(Ref<Cell> cell) {
        onDecidedCell(cell);
        _actionOnDecided(cell);
    }

    bool _exclusiveSelection = true;
    TemplateOf<Cell> _cellPrefab;
    AssetPtr<Template> _borderPrefab;
    std::vector<Border> _borders;
    Event<Ref<Cell>> _actionOnSelected, _actionOnUnselected, _actionOnDecided;
};

/// Removes the first occurrence; false when there is none.
template <class Item>
bool removeFirstItem(std::vector<Item>& items, const Item& item) {
    const auto found = std::ranges::find(items, item);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
}

/// A list of items, with a cell for each that passes `match`. `Cell` is an `AbstractDataCell<Item>`.
template <class Item, class Cell>
class AbstractScrollViewOf<Item, Cell> : public AbstractScrollViewOf<Cell> {
    using Base = AbstractScrollViewOf<Cell>;

public:
    using DataPredicate = std::function<bool(const Item&)>;
    using DataComparison = std::function<int(const Item&, const Item&)>;

    const std::vector<Item>& dataList() const { return _dataList; }
    bool hasData() const { return !_dataList.empty(); }
    std::uint32_t count() const { return static_cast<std::uint32_t>(_dataList.size()); }
    Item firstData() const { return hasData() ? _dataList.front() : Item{}; }
    Item lastData() const { return hasData() ? _dataList.back() : Item{}; }
    bool containsData(const Item& data) const { return ArrayExtension::contains(_dataList, data); }
    Item findData(const DataPredicate& predicate) const { return ArrayExtension::find(_dataList, predicate); }

    Ref<Cell> getCell(const Item& data) const {
        return findCellByData([&](const Item& shown) { return shown == data; });
    }
    Ref<Cell> findCellByData(const DataPredicate& predicate) const {
        return this->findCell([&](const Cell& cell) { return predicate(cell.data()); });
    }

    /// Raised when a cell has been made for an item.
    Event<Ref<Cell>, const Item&>& actionOnRefreshCell() { return _actionOnRefreshCell; }

    virtual void addData(Item data) {
        if (!data) return;
        if (match(data)) addCell(data);
        _dataList.push_back(std::move(data));
    }
    void addDataRange(auto&& items) {
        for (const auto& item : items) addData(item);
    }

    virtual bool removeData(Item data) {
        if (!data) return false;
        Base::removeCell(getCell(data));
        return removeFirstItem(_dataList, data);
    }
    void removeDataRange(auto&& items) {
        // A copy, because the range may be this list's own.
        for (const Item& item : std::vector<Item>(items.begin(), items.end())) removeData(item);
    }

    /// Refused: cells come from items.
    Ref<Cell> addCell() override {
        DebugUtil::error("Invalid Operation");
        return nullptr;
    }

    /// Its item goes with it.
    bool removeCell(Ref<Cell> cell) override {
        if (!this->containsCell(cell)) return false;
        removeFirstItem(_dataList, cell->data());
        return Base::removeCell(cell);
    }

    void clear() override {
        clearCells();
        _dataList.clear();
    }

    /// Items without a cell come last.
    void sortByCell(const typename Base::CellComparison& comparison, bool stable = true) override {
        Base::sortByCell(comparison, stable);
        std::vector<Item> unshown = std::exchange(_dataList, {});
        for (const Ref<Cell>& cell : this->cells()) {
            _dataList.push_back(cell->data());
            removeFirstItem(unshown, cell->data());
        }
        _dataList.insert(_dataList.end(), unshown.begin(), unshown.end());
    }
    void sortByData(const DataComparison& comparison, bool stable = true) {
        sortByCell([&](const Cell& a, const Cell& b) { return comparison(a.data(), b.data()); }, stable);
    }

    /// Makes all cells anew.
    virtual void refresh() {
        clearCells();
        for (const Item& item : std::vector(_dataList)) {
            if (match(item)) addCell(item);
        }
    }
    virtual void refreshCells() {
        for (const Ref<AbstractDataCell<Item>> cell : std::vector(this->cells())) cell->refresh();
    }

protected:
    virtual bool match(const Item& /*data*/) const { return true; }
    virtual Ref<Cell> addCellInner() { return Base::addCell(); }
    virtual Ref<Cell> addCell(const Item& data) {
        const Ref<Cell> cell = addCellInner();
        cell->setup(data);
        _actionOnRefreshCell(cell, data);
        return cell;
    }
    virtual void clearCells() { Base::clear(); }

private:
    std::vector<Item> _dataList;
    Event<Ref<Cell>, const Item&> _actionOnRefreshCell;
};

}  // namespace vesper
