/*
 * Follows the pointer each frame and keeps two flags per edge: a press in progress, and a swipe
 * completed in this frame.
 */
#include "app/Gesture.h"

#include "engine/render/Camera.h"

namespace vesper {

bool Gesture::swipingEdge(Edge edge) {
    const Ref<Gesture> gesture = instance();
    return gesture && gesture->_swipingEdges.at(static_cast<size_t>(edge));
}

bool Gesture::swipedEdge(Edge edge) {
    const Ref<Gesture> gesture = instance();
    return gesture && gesture->_swipedEdges.at(static_cast<size_t>(edge));
}

void Gesture::onUpdate() {
    // Cleared before the camera check, so a completed swipe lasts one frame even if the camera
    // goes away.
    _swipedEdges = {};
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;

    const Input& input = engine().input();
    const Vec2 point = camera->screenToViewportPoint(input.pointerPosition());
    // In the order of `Edge`. The point (0.1, 0.5) gives 0.5, 0.5, 0.1, 0.9, so only Left starts;
    // near a corner two edges can.
    const std::array distanceFromEdge = {1 - point.y, point.y, point.x, 1 - point.x};
    for (size_t edge = 0; edge < distanceFromEdge.size(); ++edge) {
        if (input.pointerWentDown()) {
            _swipingEdges[edge] = distanceFromEdge[edge] <= config().startEdge;
        } else if (input.pointerWentUp()) {
            // The exchange comes first, so a release ends the press even when it is too close to
            // the edge to count.
            _swipedEdges[edge] =
                std::exchange(_swipingEdges[edge], false) && distanceFromEdge[edge] >= config().endEdge;
        }
    }
}

}  // namespace vesper
