// The least that a program with a window can do: the benchmark's yardstick.
#include <SDL.h>

int main() {
    constexpr int POLL_PERIOD_MS = 11;

    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return EXIT_FAILURE;

    // Each key swaps two colours.
    for (Uint32 colour = 0x00AAAA;; colour ^= 0xFFFFFF) {
        SDL_FillRect(surface, nullptr, colour);
        SDL_UpdateWindowSurface(window);
        for (SDL_Event event{}; event.type != SDL_KEYDOWN;) {
            if (SDL_PollEvent(&event) == 0) SDL_Delay(POLL_PERIOD_MS);
            if (event.type == SDL_QUIT) return EXIT_SUCCESS;
        }
    }
}
