#pragma once

// For the .cpp files of this folder only: no other header may expose the library.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vesper::sdl {

struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Throws `std::runtime_error` with the library's reason when a call failed.
inline void check(bool succeeded, const char* failure) {
    if (!succeeded) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
}

template <class T>
Owned<T> own(T* made, const char* failure) {
    check(made != nullptr, failure);
    return Owned<T>(made);
}

}  // namespace vesper::sdl
