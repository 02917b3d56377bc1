#pragma once

namespace vesper {

/// The layers of a frame, back to front.
enum class SortingLayer {
    Background,
    Default,
    BackwardEventCharacterExit,
    BackwardEventCharacter,
    ForwardEventCharacterExit,
    ForwardEventCharacter,
    RightSpirit,
    LeftSpirit,
    Foreground,
    Effect,
    UI,
    Overlay,
};

}  // namespace vesper
