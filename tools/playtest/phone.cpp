/*
 * Owns the game's app and advances it one frame at a time. A closed game boots when it is needed;
 * one that has quit refuses until `Close`. Input goes through `Send`, which pushes one event and
 * runs a frame, so a gesture is a series of frames. The app is rebuilt for each run, while
 * settings, services, network state and lag stay with the phone.
 */
#include "playtest/phone.h"

#include <cmath>
#include <thread>

#include "engine/scene/camera.h"
#include "engine/window/window.h"
#include "platform/services.h"

namespace playtest {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

constexpr glm::ivec2 kUsualSize{540, 960};
// Makes 6e9 frames at most, which needs the 64-bit counts used here.
constexpr double kLongestWait = 1e8;

}  // namespace

// `_services` is read from the member, since the parameter has already been moved from; this
// relies on `_settings` being declared first.
Phone::Phone(Settings settings) : _settings(std::move(settings)), _services(app::ReadServices(_settings.options)) {
    app::Options& options = _settings.options;
    if (options.dataDir.empty()) options.dataDir = _temporary.emplace().path();
    if (!options.size) options.size = kUsualSize;
}

// Defined here, where `Window` is complete, because the header only declares it and `unique_ptr`
// must be able to delete it.
Phone::~Phone() = default;

// Builds the app without starting it. Seed and calendar are fixed at this point.
void Phone::OpenSave() {
    if (!_app) _app.emplace(_settings.options, Engine::Settings{.seed = _settings.seed, .now = _settings.now});
}

void Phone::EnsureRunning() {
    if (_state == State::Running) return;
    if (_state == State::Quit) throw std::runtime_error("The game has quit");
    OpenSave();
    _state = State::Running;
    _frame = 0;
    _events.SetTime(0);
    if (_settings.stage) scene::Register("Stage", _settings.stage);
    _app->Start(_services, {.networkOn = _networkOn}, _settings.stage ? "Stage" : "");
    _talksToHost = !platform::analyticsHost().empty() || !platform::configHost().empty();
}

void Phone::Quit() {
    // Only a running game moves these on, so quitting twice changes nothing more. The next run
    // continues from this calendar time, with the next seed.
    if (_state == State::Running) {
        _settings.now = Calendar::Now();
        ++_settings.seed;
    }
    _window.reset();
    _app.reset();
    _state = State::Quit;
}

void Phone::Close(double secondsAway) {
    Quit();
    // Must follow `Quit`, which sets the calendar. Fractions are dropped: 1.5 s is 90 frames,
    // which becomes 1 s.
    _settings.now += std::chrono::seconds(FramesIn(secondsAway) / kFramesPerSecond);
    _state = State::Closed;
}

void Phone::ChangeServices(const nlohmann::json& overrides) {
    // Merges into a copy, so a failure leaves the services as they were.
    nlohmann::json changed = _services;
    platform::MergeServices(changed, overrides);
    _services = std::move(changed);
}

double Phone::time() const {
    // Derived from the count, so no error builds up: frame 100 gives 1.667. Lag is not included.
    return std::round(_frame * 1000.0 / kFramesPerSecond) / 1000;
}

void Phone::Frame() {
    EnsureRunning();
    ++_frame;
    // Set before the step, so that what the step records bears this frame's time.
    _events.SetTime(time());
    _settings.runFrame([this] { _app->Step(_lag / kFramesPerSecond); });
    // A real server needs real time to answer.
    if (_talksToHost) std::this_thread::sleep_for(std::chrono::microseconds(500));
    // Left until the step is over, because `Quit` destroys the app.
    if (_app->engine().quitRequested()) Quit();
}

std::int64_t Phone::FramesIn(double seconds) {
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("That many seconds cannot pass");
    return std::llround(seconds * kFramesPerSecond);
}

void Phone::Wait(double seconds) {
    // Stops at a quit, after which `Frame` would throw.
    for (std::int64_t left = FramesIn(seconds); left > 0 && !hasQuit(); --left) Frame();
}

void Phone::SetPaused(bool paused) {
    EnsureRunning();
    _app->engine().SetPaused(paused);
}

void Phone::SetFocused(bool focused) {
    EnsureRunning();
    _app->engine().SetFocused(focused);
}

void Phone::SwitchNetwork(bool on) {
    // Remembered for the next boot if the game is not running.
    _networkOn = on;
    if (_state == State::Running) platform::desktop::SwitchNetwork(on);
}

void Phone::Send(InputEvent event) {
    if (hasQuit()) return;  // The first half of a gesture ended the game.
    EnsureRunning();
    Input::Push(std::move(event));
    Frame();
}

void Phone::SendFinger(Kind kind, Vec2 point) {
    _finger = point;
    Send({kind, Camera::WorldToScreen(point)});
}

void Phone::Press(Vec2 point) {
    // There is one finger, so a held one is lifted first, at the cost of another frame.
    if (Input::held()) Release();
    SendFinger(Kind::Press, point);
}

void Phone::MoveTo(Vec2 point, double seconds) {
    // Copied, because `SendFinger` changes `_finger` at every step. A move of 0.25 s takes 15
    // frames, and the last has a share of 15/15, so it ends on the point itself; 0 s still takes
    // one frame.
    const Vec2 from = _finger;
    const std::int64_t frames = std::max<std::int64_t>(1, FramesIn(seconds));
    for (std::int64_t i = 1; i <= frames; ++i) SendFinger(Kind::Move, glm::mix(from, point, float(i) / frames));
}

void Phone::Release() {
    SendFinger(Kind::Release, _finger);
}

void Phone::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Phone::SaveShot(const std::filesystem::path& file) {
    // Made at the first shot and reused until `Quit` drops it.
    if (!_window) _window = std::make_unique<Window>(Window::Options{.size = _settings.options.size, .hidden = true});
    _window->Capture().SavePng(file);
}

}  // namespace playtest
