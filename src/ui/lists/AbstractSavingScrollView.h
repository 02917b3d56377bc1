#pragma once

#include "engine/core/Log.h"
#include "ui/lists/AbstractScrollViewOf.h"
#include "ui/lists/RowGeometry.h"

namespace vesper {

/// A vertical list of any length that keeps only enough cells to cover what is in view, and binds them to other
/// items as it scrolls. All rows have the size of the cell template. Cells are hidden, never destroyed, and the
/// operations that would add, remove or sort them are refused.
///
/// `Cell` is an `AbstractDataCell<Item>`. The cells always show consecutive indices, from top to bottom.
template <class Item, class Cell>
class AbstractSavingScrollView : public AbstractScrollViewOf<Cell> {
    using Base = AbstractScrollViewOf<Cell>;

public:
    using DataPredicate = std::function<bool(const Item&)>;
    using DataComparison = std::function<int(const Item&, const Item&)>;

    const Padding& padding() const { return _rows.padding; }
    float spacing() const { return _rows.spacing; }
    float cellHeight() const { return _rows.cellSize.y; }
    float borderHeight() const { return _rows.borderSize ? _rows.borderSize->y : 0; }
    float cellInterval() const { return _rows.cellInterval(); }
    /// How far above and below the view rows are kept ready.
    const Padding& visibleRectPadding() const { return _visibleRectPadding; }
    /// The view and those margins, in the content's space.
    const Rect& visibleRect() const { return _visibleRect; }

    const std::vector<Item>& dataList() const { return _dataList; }
    bool hasData() const { return !_dataList.empty(); }
    std::uint32_t count() const { return static_cast<std::uint32_t>(_dataList.size()); }
    Item firstData() const { return hasData() ? _dataList.front() : Item{}; }
    Item lastData() const { return hasData() ? _dataList.back() : Item{}; }
    Item findData(const DataPredicate& predicate) const { return ArrayExtension::find(_dataList, predicate); }

    /// The items that passed `match`, as they are shown.
    const std::vector<Item>& filteredDataList() const { return _filteredDataList; }
    bool hasFilteredData() const { return !_filteredDataList.empty(); }
    std::uint32_t filteredCount() const { return static_cast<std::uint32_t>(_filteredDataList.size()); }
    Item firstFilteredData() const { return hasFilteredData() ? _filteredDataList.front() : Item{}; }
    Item lastFilteredData() const { return hasFilteredData() ? _filteredDataList.back() : Item{}; }

    virtual void addData(Item data, bool skipUpdate = false) {
        if (!data) return;
        _dataList.push_back(data);
        if (match(data)) _filteredDataList.push_back(std::move(data));
        if (skipUpdate) return;
        onAddedData();
        updateContents();
    }
    void addDataRange(auto&& items) {
        for (const auto& item : items) addData(item, true);
        onAddedData();
        updateContents();
    }

    virtual bool removeData(Item data, bool skipUpdate = false) {
        if (!data) return false;
        const bool wasListed = removeFirstItem(_dataList, data);
        removeFirstItem(_filteredDataList, data);
        if (skipUpdate) return wasListed;
        onRemovedData();
        updateContents();
        return wasListed;
    }
    void removeDataRange(auto&& items) {
        // A copy, because the range may be this list's own.
        for (const Item& item : std::vector<Item>(items.begin(), items.end())) removeData(item, true);
        onRemovedData();
        updateContents();
    }

    void clear() override {
        _dataList.clear();
        _filteredDataList.clear();
        this->reposition();
        updateContents();
    }

    /// An order that applies only to the filtered list lasts until the next `refresh`.
    virtual void sortByData(const DataComparison& comparison, bool /*stable*/ = true,
                            bool applyFilteredListOnly = false) {
        if (!applyFilteredListOnly) ListExtension::stableSort(_dataList, comparison);
        ListExtension::stableSort(_filteredDataList, comparison);
        updateContents();
    }

    /// Filters all items again.
    virtual void refresh() {
        _filteredDataList = ArrayExtension::findAll(_dataList, [this](const Item& item) { return match(item); });
        onRefresh();
        updateContents();
    }
    virtual void refreshCells() {
        for (const Ref<AbstractDataCell<Item>> cell : std::vector(_cells)) cell->refresh();
    }

    /// Sizes the content, and binds every row again.
    void updateContents() {
        const AssetPtr<Template>& border = this->borderPrefab();
        _rows.measure(this->cellPrefab()->object(), border ? &border->root() : nullptr);
        const RowGeometry::Span wanted = updateGeometry();
        bindAllFrom(this->hasCells() && !isFarFrom(wanted) ? _cells.front()->index() : wanted.first);
        cover(wanted);
    }

    Ref<Cell> addCell() override { return refuse<Ref<Cell>>(); }
    bool removeCell(Ref<Cell>) override { return refuse<bool>(); }
    Ref<Cell> findCell(const typename Base::CellPredicate&) const override { return refuse<Ref<Cell>>(); }
    void sortByCell(const typename Base::CellComparison&, bool = true) override { refuse<void>(); }

    void fields(Fields& f) override {
        Base::fields(f);
        f("padding", _rows.padding);
        f("spacing", _rows.spacing);
        f("visibleRectPadding", _visibleRectPadding);
    }

protected:
    virtual bool match(const Item& /*data*/) const { return true; }
    virtual void onAddedData() {}
    virtual void onRemovedData() {}
    virtual void onRefresh() {}

    /// Any row may come to stand below another, so each has a border.
    virtual Ref<Cell> addCellInner() {
        const Ref<Cell> cell = Base::addCell();
        addBorderInner(cell);
        return cell;
    }
    virtual Ref<Object> addBorderInner(const Ref<Cell>& cell) { return Base::addBorder(cell); }
    Ref<Object> addBorder(const Ref<Cell>&) override { return nullptr; }

    void onValueChanged(Vec2 position) override {
        Base::onValueChanged(position);
        const RowGeometry::Span wanted = updateGeometry();
        if (isFarFrom(wanted)) bindAllFrom(wanted.first);
        cover(wanted);
    }

    void onWake() override {
        Base::onWake();
        _rows.takeOverLayout(this->content());
    }

    void onEnable() override {
        Base::onEnable();
        updateContents();
    }

    void onRectChanged() override {
        Base::onRectChanged();
        if (!_refreshCoroutine.running()) _refreshCoroutine = this->startRoutine(coUpdateNextFrame());
    }

    using Base::_cells;

private:
    template <class Result>
    static Result refuse() {
        logError("Invalid Operation");
        return Result();
    }

    Routine coUpdateNextFrame() {
        co_yield nextFrame;
        updateContents();
    }

    int rowCount() const { return static_cast<int>(_filteredDataList.size()); }

    /// Sizes the content and finds the visible band; gives the rows in it.
    RowGeometry::Span updateGeometry() {
        Transform& content = this->contentRectTransform();
        content.setSizeDelta({content.sizeDelta().x, _rows.contentHeight(rowCount())});
        const Vec2 size = this->viewRectTransform().size();
        _visibleRect = _visibleRectPadding.outside({0, -content.anchoredPosition().y - size.y, size.x, size.y});
        return _rows.rowsIn(_visibleRect, rowCount());
    }

    /// Whether moving the rows one at a time would move each of them anyway.
    bool isFarFrom(RowGeometry::Span wanted) const {
        return this->hasCells() && std::abs(wanted.first - _cells.front()->index()) >= std::ssize(_cells);
    }

    void bindAllFrom(int index) {
        for (const Ref<Cell>& cell : std::vector(_cells)) bind(cell, index++);
    }

    /// Moves the rows that have left one end to the other, and makes more when that is not enough.
    void cover(RowGeometry::Span wanted) {
        if (wanted.last < wanted.first) return;
        if (!this->hasCells()) bind(addCellInner(), wanted.first);
        while (_cells.front()->index() < wanted.first) {
            const int index = _cells.back()->index() + 1;
            std::ranges::rotate(_cells, _cells.begin() + 1);
            bind(_cells.back(), index);
        }
        while (_cells.front()->index() > wanted.first) {
            const int index = _cells.front()->index() - 1;
            if (_cells.back()->index() <= wanted.last) addCellInner();
            std::ranges::rotate(_cells, _cells.end() - 1);
            bind(_cells.front(), index);
        }
        for (int index = _cells.back()->index() + 1; index <= wanted.last; ++index) bind(addCellInner(), index);
    }

    /// A row past the end is hidden, and keeps its last item.
    void bind(Ref<Cell> cell, int index) {
        const bool shown = index < rowCount();
        cell->setIndex(index);
        cell->object().setActive(shown);
        if (shown) {
            cell->setup(_filteredDataList[index]);
            _rows.placeCell(cell->transform(), index);
        }
        if (const Ref<Object> border = this->getBorder(cell)) {
            border->setActive(shown && index > 0);
            _rows.placeBorder(border->transform(), index);
        }
    }

    RowGeometry _rows;
    Padding _visibleRectPadding;
    Rect _visibleRect;
    std::vector<Item> _dataList, _filteredDataList;
    RoutineHandle _refreshCoroutine;
};

}  // namespace vesper
