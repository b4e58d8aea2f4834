// The game on a device with no screen: a clock that moves only when it is told to, one finger, and a data folder that
// outlasts each run of the game. The game boots when it is first needed. Points are in world units.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/app.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "playtest/event_log.h"

namespace engine {
class Window;
}

namespace playtest {

struct Settings {
    /// Without a data folder, a temporary one is used.
    app::Options options;
    std::uint64_t seed = 1;
    engine::Calendar::Instant now = *engine::Calendar::Parse("2027-03-10T09:00:00");
    /// For tests: builds the scene "Stage", which is then the first in place of the game's own.
    engine::scene::Builder stage;
    /// For long tests: `until` runs this many frames between looks, each of which costs more than a frame.
    int framesPerLook = 1;
    /// For measuring: runs a frame, given the game's step.
    std::function<void(const engine::Action& step)> runFrame = [](const engine::Action& step) { step(); };
};

class Phone {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Throws if the services file is bad.
    explicit Phone(Settings settings);
    ~Phone();

    Settings& settings() { return _settings; }
    EventLog& events() { return _events; }

    /// Boots the game unless it runs. Throws if it has quit.
    void EnsureRunning();
    /// Quits the game, which stays off until `Close`.
    void Quit();
    bool hasQuit() const { return _state == State::Quit; }
    /// Quits the game, which boots again when it is next needed, `secondsAway` later by the calendar.
    void Close(double secondsAway = 0);
    /// Makes the preferences readable, whether the game runs or not.
    void OpenSave();
    /// Holds from the next boot.
    void ChangeServices(const nlohmann::json& overrides);

    /// Seconds since the game booted, to the millisecond.
    double time() const;
    std::int64_t frame() const { return _frame; }
    void Frame();
    void Wait(double seconds);
    static std::int64_t FramesIn(double seconds);

    /// From now on each frame lasts so many times as long, as on a machine that cannot keep up.
    void SetLag(double factor) { _lag = factor; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void SwitchNetwork(bool on);

    // Each of these takes at least a frame.

    void Send(engine::InputEvent event);
    void Press(engine::Vec2 point);
    void MoveTo(engine::Vec2 point, double seconds);
    void Release();
    void Tap(engine::Vec2 point);
    engine::Vec2 finger() const { return _finger; }

    void SaveShot(const std::filesystem::path& file);

private:
    enum class State { Closed, Running, Quit };

    void SendFinger(engine::InputEvent::Kind kind, engine::Vec2 point);

    Settings _settings;
    nlohmann::json _services;
    EventLog _events;
    std::optional<engine::TemporaryFolder> _temporary;
    std::optional<app::App> _app;
    std::unique_ptr<engine::Window> _window;
    State _state = State::Closed;
    std::int64_t _frame = 0;
    double _lag = 1;
    engine::Vec2 _finger{0};
    bool _networkOn = true;
    bool _talksToHost = false;
};

}  // namespace playtest
