// The frame loop, without a window: whoever makes the engine gives it its frames. Only one lives at a time, and
// when it is gone all engine state is as it was before.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/time.h"
#include "engine/window/screen_saver.h"

namespace engine {

/// What runs while the game is loading, stage by stage.
struct LoadHooks {
    std::vector<Action> beforeSplash;
    std::vector<Action> beforeFirstScene;
    std::vector<Action> afterFirstScene;
};

class Engine {
public:
    struct Settings {
        std::uint64_t seed = 0;
        /// Where a simulated calendar starts. Without it, the machine's is used.
        std::optional<Calendar::Instant> now{};
    };

    explicit Engine(const Settings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    void Start(std::string_view firstScene, const LoadHooks& hooks = {});
    /// Runs one frame, all but its drawing.
    void Step(double seconds);

    // What a device does to a game. Each of the three suspends it: its clock and its sound stop.

    void SetFocused(bool focused);
    /// Minimised, or sent to the background.
    void SetPaused(bool paused);
    /// Behind something that the device shows. The game takes that for a pause; the device's nodes go on.
    void SetCovered(bool covered);
    bool suspended() const { return !_focused || _paused || _covered; }
    bool covered() const { return _covered; }

    /// Asks whoever gives the frames to stop.
    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    /// Tells the game that it ends, once. The destructor does it if no one has.
    void Quit();

private:
    void StepGame();
    /// As `StepGame`, for all but a scene that is being left.
    void StepAroundHaltedScene();
    void StepDevice();
    void ReportChanges();
    /// Returns when all that the game has saved is on the disk.
    static void SaveEverything();

    bool _focused = true;
    bool _paused = false;
    bool _covered = false;
    bool _reportedFocused = true;
    bool _reportedPaused = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
    ScreenSaver _screenSaver;
};

}  // namespace engine
