/*
 * Pushed events wait in a queue until `BeginFrame` turns as many as fit one frame into the values
 * that the getters read. What belongs to a single frame is wiped each time, while the point and
 * the held state carry over. An event that closes the frame leaves those behind it for the next.
 */
#include "engine/input/input.h"

#include <vector>

#include "engine/base/static.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {

struct ThisFrame {
    bool arrived = false, pressed = false, released = false, back = false, enter = false, backspace = false;
    Vec2 wheel{0};
    std::string typed;
};

struct State {
    std::vector<InputEvent> queue;
    Vec2 point{0};
    bool held = false;
    ThisFrame now;
};

Static<State> state;

/// Answers whether the frame can take a further event.
bool Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    ThisFrame& now = state->now;
    now.arrived = true;
    switch (event.kind) {
        case Move: state->point = event.value; break;
        case Press:
        case Release:
            state->point = event.value;
            // A press while held, or a release with nothing down, still moves the point but sets
            // no flag and does not close the frame.
            if (state->held == (event.kind == Press)) break;
            state->held = now.pressed = event.kind == Press;
            now.released = event.kind == Release;
            return false;
        case Wheel: now.wheel += event.value; break;
        case Back: now.back = true; break;
        // Of "ab", a backspace and "c", this frame gets "ab" and the backspace, and the next one
        // "c".
        case Backspace: now.backspace = true; return false;  // So that typing keeps its order.
        case Enter: now.enter = true; break;
        case Text: now.typed += event.text; break;
    }
    return true;
}

}  // namespace

Vec2 Input::screenPoint() {
    return state->point;
}
Vec2 Input::worldPoint() {
    return Camera::ScreenToWorld(state->point);
}
bool Input::pressed() {
    return state->now.pressed;
}
bool Input::held() {
    return state->held;
}
bool Input::released() {
    return state->now.released;
}
Vec2 Input::wheel() {
    return state->now.wheel;
}
bool Input::backPressed() {
    return state->now.back;
}
bool Input::enterPressed() {
    return state->now.enter;
}
bool Input::backspacePressed() {
    return state->now.backspace;
}
const std::string& Input::typed() {
    return state->now.typed;
}
bool Input::arrived() {
    return state->now.arrived;
}

void Input::Push(InputEvent event) {
    state->queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    state->now = {};
    auto next = state->queue.begin();
    // `next` moves on before the answer is known, so the event that closes the frame is erased
    // with those before it. A press and a release queued together take two frames: pressed and
    // held in the first, released in the second.
    while (next != state->queue.end() && Apply(*next++)) {
    }
    state->queue.erase(state->queue.begin(), next);
}

}  // namespace engine
