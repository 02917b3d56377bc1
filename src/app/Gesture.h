#pragma once

#include "app/SingletonComponent.h"

#include <array>

namespace vesper {

/// Notices swipes that begin at an edge of the screen. It starts watching when it is first asked.
class Gesture final : public SingletonComponent<Gesture> {
public:
    enum class Edge { Top, Bottom, Left, Right };

    /// The width of the band that a swipe begins in and of the one it must leave, as fractions of the view.
    struct Config {
        float startEdge = 0.15f;
        float endEdge = 0.15f;
    };

    static Config& config() { return engine().get<Config>(); }

    /// While a press that began at the edge is held.
    static bool swipingEdge(Edge edge);
    /// In the frame in which such a press ended away from the edge.
    static bool swipedEdge(Edge edge);

private:
    void onUpdate() override;

    std::array<bool, 4> _swipingEdges{};
    std::array<bool, 4> _swipedEdges{};
};

}  // namespace vesper
