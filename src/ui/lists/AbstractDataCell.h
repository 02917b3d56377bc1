#pragma once

#include "ui/lists/AbstractCell.h"

#include <utility>

namespace vesper {

/// A cell that shows one item. `Item` is the handle by which lists hold their items and tell them apart, such as
/// `const QuestData*` or `std::shared_ptr<Row>`; a null one is no item.
template <class Item>
class AbstractDataCell : public AbstractCell {
public:
    const Item& data() const { return _data; }
    /// The item's place among those that a recycling list shows; 0 in other lists.
    int index() const { return _index; }
    void setIndex(int index) { _index = index; }

    /// A recycling list calls this again each time it reuses the cell.
    virtual void setup(Item data) {
        _data = std::move(data);
        onSetup();
        refresh();
    }
    /// Redraws the cell from its item.
    virtual void refresh() {}

protected:
    virtual void onSetup() {}

private:
    Item _data{};
    int _index = 0;
};

template <class Item>
using AbstractFrameExclusionDataCell = FrameLockedCell<AbstractDataCell<Item>>;

/// An item that remembers its selection, which so outlives the cell that shows it.
class AbstractSelectableCellData {
public:
    explicit AbstractSelectableCellData(bool selected = false) : _selected(selected) {}

    bool selected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }

private:
    bool _selected;
};

template <class Content>
class SelectableCellData : public AbstractSelectableCellData {
public:
    explicit SelectableCellData(Content content, bool selected = false)
        : AbstractSelectableCellData(selected), _content(std::move(content)) {}

    const Content& content() const { return _content; }
    void setContent(Content content) { _content = std::move(content); }

private:
    Content _content;
};

/// A cell whose selection is that of its item, which points to an `AbstractSelectableCellData`.
template <class Item>
class AbstractSelectableDataCell : public AbstractDataCell<Item> {
public:
    void setSelected(bool selected) override {
        AbstractDataCell<Item>::setSelected(selected);
        if (this->data()) this->data()->setSelected(selected);
    }

protected:
    void onSetup() override {
        AbstractDataCell<Item>::onSetup();
        setSelected(this->data() && this->data()->selected());
    }
};

}  // namespace vesper
