// Turns what SDL reports into the engine's input and the window's handlers.
#pragma once

#include "engine/window/window.h"

struct SDL_Window;

namespace engine {

void PumpEvents(SDL_Window* window, const Window::Handlers& handlers);

}  // namespace engine
