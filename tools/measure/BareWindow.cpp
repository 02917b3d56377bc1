// The floor of the benchmarks: what a window costs before the game does anything in it.

#include "measure/Process.h"

#include <SDL.h>

// Opens an SDL window of the given size, presents one cleared frame, and prints the seconds since
// LAUNCH_TIME and the peak memory. LAUNCH_TIME counts from 1970, as `wallSeconds` does. Wrong
// usage returns 2, and a missing window or renderer returns 1.
int main(int argc, char** argv) {
    using namespace vesper;

    if (argc != 4) {
        std::fputs("Usage: bare_window WIDTH HEIGHT LAUNCH_TIME\n", stderr);
        return 2;
    }
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, std::stoi(argv[1]), std::stoi(argv[2]), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    process::printFigure("floor_launch", process::wallSeconds() - std::stod(argv[3]));
    process::printFigure("floor_memory", process::peakMebibytes());
    SDL_Quit();
}
