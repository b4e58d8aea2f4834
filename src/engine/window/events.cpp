/*
 * Empties SDL's queue on each call and sorts what it finds three ways: a quit goes to the closing
 * handler, window events become focus and minimised notices, and the rest becomes engine input,
 * with pointer positions in screen pixels counted from the bottom. Input is passed on only while
 * the handlers ask for it.
 */
#include "engine/window/events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

/// The desktop counts from the top, and in points that may be larger than pixels.
Vec2 ToScreen(SDL_Window* window, int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // The half aims at the middle of a point. In a window of 540 x 960 points over 1080 x 1920
    // pixels, (0, 0) becomes (0.5, 959.5) and then (1, 1919).
    return Vec2(x + 0.5f, points.y - y - 0.5f) * Camera::screenSize() / Vec2(points);
}

void PushKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Comes before the check for repeats, so a held key goes on deleting, while the keys below act
    // once for each press.
    if (code == SDLK_BACKSPACE) Input::Push({Kind::Backspace});
    if (key.repeat) return;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) Input::Push({Kind::Back});
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::Push({Kind::Enter});
}

void PushInput(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: Input::Push({Kind::Move, ToScreen(window, event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                         ToScreen(window, event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL: Input::Push({Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_KEYDOWN: PushKey(event.key); break;
        case SDL_TEXTINPUT: Input::Push({.kind = Kind::Text, .text = event.text.text}); break;
    }
}

void Report(const SDL_WindowEvent& event, const Window::Handlers& handlers) {
    const auto tell = [](const auto& handler, bool value) {
        if (handler) handler(value);
    };
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return tell(handlers.focusChanged, true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return tell(handlers.focusChanged, false);
        case SDL_WINDOWEVENT_MINIMIZED: return tell(handlers.minimisedChanged, true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return tell(handlers.minimisedChanged, false);
    }
}

}  // namespace

void PumpEvents(SDL_Window* window, const Window::Handlers& handlers) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            if (handlers.closed) handlers.closed();
        } else if (event.type == SDL_WINDOWEVENT) {
            Report(event.window, handlers);
        } else if (handlers.takeInput) {
            // Input that is not wanted is still taken off the queue, so it does not arrive late.
            PushInput(window, event);
        }
    }
}

}  // namespace engine
