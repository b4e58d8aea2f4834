#include "engine/window/screen_saver.h"

#include <SDL.h>

namespace engine {

void ScreenSaver::Follow(bool inFront, bool touched, double now) {
    // Coming back to the game is as good as a touch.
    if (touched || (inFront && !_inFront)) _lastTouch = now;
    _inFront = inFront;
    const bool keepAwake = inFront && now - _lastTouch < kIdleSeconds;
    // Without a window there is nothing to hold off. SDL holds it off from the moment its video starts.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || (SDL_IsScreenSaverEnabled() == SDL_FALSE) == keepAwake) return;
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
