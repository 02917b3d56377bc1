/*
 * Accepts either a single number, read into `left` and copied to the other edges, or a record with
 * one entry per edge.
 */
#include "engine/widgets/layout/Padding.h"

#include "engine/core/Fields.h"

namespace vesper {

void Padding::visit(Fields& f) {
    if (f.atScalar()) {
        f.value(left);
        right = top = bottom = left;
        return;
    }
    if (!f.beginRecord()) return;
    f("left", left);
    f("right", right);
    f("top", top);
    f("bottom", bottom);
    f.endRecord();
}

}  // namespace vesper
