/*
 * Works out where equally high rows lie, in place of the content's layout group. `takeOverLayout`
 * and `measure` supply the padding, spacing and sizes that the other methods read, so they come
 * first. Row tops, content height and visible rows all rest on one pitch: the cell height plus
 * `cellInterval`.
 */
#include "ui/lists/RowGeometry.h"

#include "engine/scene/Object.h"
#include "engine/widgets/layout/Fitters.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LineLayout.h"

namespace vesper {

float RowGeometry::getPreferredSize(const Object& object, Axis axis) {
    if (object.activeInHierarchy()) return preferredSize(object, axis);
    const Ref<LayoutElement> element = object.get<LayoutElement>();
    return element ? element->layoutSizes(axis).resolved().preferred : along(object.transform().sizeDelta(), axis);
}

void RowGeometry::takeOverLayout(const Object& content) {
    // On a second call the group is already disabled, so the values taken earlier stay.
    if (const Ref<LayoutGroup> group = content.get<LayoutGroup>(); group && group->enabled()) {
        group->setEnabled(false);
        padding = group->padding();
        if (const Ref<LineLayout> line = group.as<LineLayout>()) spacing = line->spacing();
    }
    if (const Ref<SizeFitter> fitter = content.get<SizeFitter>()) fitter->setEnabled(false);
}

void RowGeometry::measure(const Object& cell, const Object* border) {
    cellSize = {getPreferredWidth(cell), getPreferredHeight(cell)};
    borderSize.reset();
    // A negative height counts as 0, so a border cannot pull the rows together.
    if (border) borderSize = Vec2(getPreferredWidth(*border), std::max(getPreferredHeight(*border), 0.f));
}

float RowGeometry::contentHeight(int rowCount) const {
    // Three rows of 100 with a spacing of 10, no border and 20 of padding give 300 + 20 + 20 =
    // 340.
    const float gaps = static_cast<float>(std::max(rowCount - 1, 0)) * cellInterval();
    return static_cast<float>(rowCount) * cellSize.y + gaps + padding.total().y;
}

RowGeometry::Span RowGeometry::rowsIn(const Rect& band, int rowCount) const {
    const float pitch = cellSize.y + cellInterval();
    // Rows without height would all be in view at once.
    if (pitch <= 0) return {0, std::min(rowCount - 1, 0)};
    // With cells of 100, a pitch of 110 and no padding, a band from -250 down to -600 gives
    // ceil(150 / 110) = 2 and floor(600 / 110) = 5.
    const int first = saturate<int>(std::ceil((-padding.top - cellSize.y - band.top()) / pitch));
    const int last = saturate<int>(std::floor((-padding.top - band.bottom()) / pitch));
    // Each end is clamped on one side only, so a band beyond the rows gives an empty span.
    return {std::max(first, 0), std::min(last, rowCount - 1)};
}

void RowGeometry::placeCell(Transform& cell, int index) const {
    place(cell, topOf(index), cellSize);
}

void RowGeometry::placeBorder(Transform& border, int index) const {
    const Vec2 size = borderSize.value_or(Vec2(0));
    // With cells of 100, spacing 5 and a border of 2, row 1 starts at -112 and its border at -105,
    // which leaves 5 on both sides.
    place(border, topOf(index) + spacing + size.y, size);
}

float RowGeometry::topOf(int index) const {
    return -padding.top - static_cast<float>(index) * (cellSize.y + cellInterval());
}

void RowGeometry::place(Transform& transform, float top, Vec2 size) const {
    const Vec2 topLeft(0, 1);
    if (size.x <= 0) size.x = transform.parent()->size().x - padding.total().x;
    // Anchors and pivot come first, as size delta and anchored position are relative to them. With
    // both anchors on one point, the size delta is the size itself.
    transform.setAnchors(topLeft, topLeft);
    transform.setPivot(topLeft);
    transform.setSizeDelta(size);
    transform.setAnchoredPosition({padding.left, top});
}

}  // namespace vesper
