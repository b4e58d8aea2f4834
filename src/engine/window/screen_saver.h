// Whether the desktop may blank the display, or lock it, while the game runs.
#pragma once

namespace engine {

/// Holds the desktop's screen saver off only while the game is being played: it has the focus, is neither minimised
/// nor paused, and has had input lately. Otherwise the display sleeps as it would without the game.
class ScreenSaver {
public:
    /// How long a game in front may go untouched before the display is let go. No round waits this long for the player,
    /// and it is about as long as a desktop waits by itself.
    static constexpr double kIdleSeconds = 5 * 60;

    /// Once a frame. `now` is the engine's real time, which goes on while the game is suspended.
    void Follow(bool inFront, bool touched, double now);

private:
    double _lastTouch = 0;
    bool _inFront = false;
};

}  // namespace engine
