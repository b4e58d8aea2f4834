// The finger and the keys, as they stand in this frame. The window, or a script, feeds them through `Push`.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace engine {

struct InputEvent {
    enum class Kind { Move, Press, Release, Wheel, Back, Backspace, Enter, Text };

    Kind kind;
    /// The pointer's screen position; for the wheel, the notches turned.
    Vec2 value{0};
    std::string text{};
};

struct Input {
    static Vec2 screenPoint();
    static Vec2 worldPoint();

    /// The finger went down in this frame, is down, or was lifted in this frame.
    static bool pressed();
    static bool held();
    static bool released();

    static Vec2 wheel();
    static bool backPressed();
    static bool enterPressed();
    /// After whatever was typed in this frame.
    static bool backspacePressed();
    /// UTF-8 as it came from outside, which may be broken.
    static const std::string& typed();
    /// Whether anything at all came in this frame, even a move.
    static bool arrived();

    static void Push(InputEvent event);
    /// Takes in what was pushed, but only one press or release, so that even the quickest tap is seen as both.
    static void BeginFrame();
};

}  // namespace engine
