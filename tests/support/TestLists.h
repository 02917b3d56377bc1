#pragma once

#include "engine/scene/ObjectBuilder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/Fitters.h"
#include "engine/widgets/layout/LineLayout.h"
#include "support/Widgets.h"
#include "ui/lists/AbstractSavingScrollView.h"
#include "ui/lists/CustomButton.h"
#include "ui/lists/CustomScrollRect.h"

#include <numeric>
#include <ranges>

namespace vesper {

/// Takes its name from its item. Register it with the engine's types before making a list.
class NumberCell final : public AbstractFrameExclusionDataCell<const int*> {
    void refresh() override { object().setName(std::to_string(*data())); }
};

using NumberList = AbstractScrollViewOf<const int*, NumberCell>;
using RecyclingNumberList = AbstractSavingScrollView<const int*, NumberCell>;

/// The items 0, 1, 2 and so on.
class Numbers {
public:
    explicit Numbers(std::size_t count) : _values(count) { std::iota(_values.begin(), _values.end(), 0); }

    const int* operator[](std::size_t index) const { return &_values[index]; }
    auto all() const {
        return _values | std::views::transform([](const int& value) { return &value; });
    }

private:
    std::vector<int> _values;
};

/// A list 300 high in the middle of the canvas, with 20 of padding above rows of 100 that are 10 apart. `fields`
/// can name the templates 'cell', which is selectable, and 'border', which is 4 high.
template <class List>
Ref<List> makeNumberList(const Ref<Object>& canvas, std::string fields) {
    const auto templateOf = [](const Ref<Object>& original) {
        const auto result = std::make_shared<Template>(ObjectBuilder::copy(*original));
        original->destroyImmediately();
        return result;
    };
    const Ref<Object> cell = makePanel("Cell", canvas, {200, 100});
    addConfigured<CustomButton>(cell, "{'onClick': 'onSwitchOrDecide'}");
    cell->add<NumberCell>()->setSelectable(true);
    const NamedAssets templates{{"cell", templateOf(cell)}, {"border", templateOf(makePanel("|", canvas, {200, 4}))}};

    const Ref<Object> window = makePanel("List", canvas, {200, 300});
    const Ref<Object> content = makeWidget("Content", window, {200, 0});
    content->transform().setAnchors({0.5f, 1}, {0.5f, 1});
    content->transform().setPivot({0.5f, 1});
    addConfigured<ColumnLayout>(content, "{'spacing': 10, 'padding': {'top': 20}}");
    addConfigured<SizeFitter>(content, "{'height': 'Preferred'}");
    addConfigured<CustomScrollRect>(window, "{'content': 'Content', 'clickCancelDistance': [0, 20]}");
    return addConfigured<List>(window, std::move(fields), templates);
}

}  // namespace vesper
