/*
 * Lays children out along one direction and fits them to the breadth on the other axis. `measure`
 * turns each child into a request with no negative values and `total` joins these into one,
 * summing along the line and taking the largest across it. Asking and placing both go through this
 * pair, so the room requested matches the room used.
 */
#include "engine/widgets/layout/LineLayout.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace vesper {

LayoutSizes LineLayout::layoutSizes(Axis axis) const {
    const LayoutSizes sizes = total(measure(layoutChildren(object()), axis), axis);
    const float edges = along(padding().total(), axis);
    // The weight is passed on without padding, so a line with flexible children is itself flexible
    // in an outer layout.
    return {sizes.min + edges, sizes.preferred + edges, sizes.flexible};
}

void LineLayout::applyLayout(Axis axis) {
    std::vector<Ref<Object>> children = layoutChildren(object());
    // Reversed before measuring, because sizes and children are matched by index.
    if (_reverse) std::ranges::reverse(children);
    const std::vector<LayoutSizes> sizes = measure(children, axis);
    const float available = room(axis);

    if (axis != _direction) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const float wanted = sizes[i].flexible > 0 ? available : std::min(sizes[i].preferred, available);
            // The minimum wins even over the available room, so a child may overflow.
            const float size = std::max(wanted, sizes[i].min);
            place(*children[i], axis, alignedStart(axis, size), size);
        }
        return;
    }

    const LayoutSizes all = total(sizes, axis);
    // How far all children get from minimum to preferred. Totals of 100 and 200 with 150 available
    // give 0.5; with less than 100 it stays 0 and the line overflows.
    const float growth = all.preferred > all.min ? clamp01((available - all.min) / (all.preferred - all.min)) : 0;
    const float spare = std::max(available - all.preferred, 0.f);
    // A spare 100 over weights 1 and 3 gives 25 and 75. Without weights the spare is left to the
    // alignment.
    const float sparePerWeight = all.flexible > 0 ? spare / all.flexible : 0;
    float start = alignedStart(axis, mix(all.min, all.preferred, growth) + sparePerWeight * all.flexible);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float size = mix(sizes[i].min, sizes[i].preferred, growth) + sparePerWeight * sizes[i].flexible;
        place(*children[i], axis, start, size);
        start += size + _spacing;
    }
}

std::vector<LayoutSizes> LineLayout::measure(const std::vector<Ref<Object>>& children, Axis axis) const {
    const bool equalised = _equal && axis == _direction;
    const bool fills = equalised || (_stretch && axis != _direction);
    std::vector<LayoutSizes> sizes;
    LayoutSizes largest{0, 0, 1};
    for (const Ref<Object>& child : children) {
        LayoutSizes asked = _keepSizes ? LayoutSizes{} : requestedSizes(*child, axis);
        // A child that asks nothing would otherwise shrink to 0. Filling children are left out,
        // since the size they were last given would become their minimum and they could never
        // shrink again.
        if (!asked.asksAnything() && !fills) asked.min = along(child->transform().sizeDelta(), axis);
        asked = asked.resolved();
        if (fills) asked.flexible = 1;
        largest = {std::max(largest.min, asked.min), std::max(largest.preferred, asked.preferred), 1};
        sizes.push_back(asked);
    }
    // Equal minimum, preferred size and weight lead to equal shares at any length: children
    // preferring 40 and 90 both count as 90.
    if (equalised) std::ranges::fill(sizes, largest);
    return sizes;
}

LayoutSizes LineLayout::total(const std::vector<LayoutSizes>& sizes, Axis axis) const {
    const bool inLine = axis == _direction;
    const auto join = [inLine](float a, float b) { return inLine ? a + b : std::max(a, b); };
    // The check for an empty list also keeps the unsigned `size() - 1` from wrapping around.
    const float gaps = inLine && !sizes.empty() ? _spacing * static_cast<float>(sizes.size() - 1) : 0;
    LayoutSizes all{gaps, gaps, 0};
    for (const LayoutSizes& one : sizes) {
        all = {join(all.min, one.min), join(all.preferred, one.preferred), join(all.flexible, one.flexible)};
    }
    return all;
}

void LineLayout::fields(Fields& f) {
    LayoutGroup::fields(f);
    f("spacing", _spacing);
    f("stretch", _stretch);
    f("equal", _equal);
    f("keepSizes", _keepSizes);
    f("reverse", _reverse);
}

}  // namespace vesper
