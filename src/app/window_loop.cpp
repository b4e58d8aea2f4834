#include "app/window_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/app.h"
#include "engine/audio/audio_device.h"
#include "engine/base/console.h"
#include "engine/storage/descriptor.h"
#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/display.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kUsualRate = 60;
/// A game in the background only listens for its return, and now and then repaints what other windows uncovered.
constexpr auto kBackgroundFrame = 50ms;
constexpr auto kBackgroundRepaint = 1s;

std::atomic<bool> signalled = false;

void CatchSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = true; });
    // A closed terminal or connection, or a limit on file sizes, is a failed write like any other.
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
}

/// On a machine without sound the system's audio library fills the terminal with complaints; the log has the gist.
std::unique_ptr<engine::AudioDevice> OpenSpeaker(bool verbose) {
    const engine::Descriptor nowhere("/dev/null", O_WRONLY);
    const int terminal = dup(STDERR_FILENO);
    if (!verbose) dup2(nowhere.number(), STDERR_FILENO);
    auto speaker = std::make_unique<engine::AudioDevice>();
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    return speaker;
}

Clock::duration ShortestFrame(const platform::Display& display, bool screenPaces) {
    const Clock::duration second = 1s;
    const int target = display.vSyncCount <= 0 ? display.targetFrameRate : 0;
    if (target > 0 && target != kUsualRate) return second / target;
    // The screen may not keep its promise. This is a little quicker than it, so as not to get in its way if it does.
    return second * std::max(display.vSyncCount, 1) / (screenPaces ? kUsualRate + 2 : kUsualRate);
}

void RunFrames(App& game, engine::Window& window) {
    engine::Engine& engine = game.engine();
    bool focused = true;
    bool minimised = false;
    const engine::Window::Handlers handlers{.focusChanged = [&](bool now) { engine.SetFocused(focused = now); },
                                            .minimisedChanged = [&](bool now) { engine.SetPaused(minimised = now); },
                                            .closed = [&] { engine.RequestQuit(); }};

    Clock::time_point previous = Clock::now(), due = previous, drawn;
    while (!signalled && !engine.quitRequested()) {
        const glm::ivec2 sizeBefore = window.size();
        window.Poll(handlers);
        const Clock::time_point now = Clock::now();
        game.Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());

        if (!minimised && (focused || window.size() != sizeBefore || now - drawn >= kBackgroundRepaint)) {
            window.Draw();
            if (window.Present()) drawn = now;
        }

        due += focused && !minimised ? ShortestFrame(platform::display(), window.vsync()) : kBackgroundFrame;
        due = std::max(due, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

void PlayInWindow(const Options& options) {
    CatchSignals();
    const nlohmann::json services = ReadServices(options);
    App game(options, {.seed = std::random_device()()});
    engine::Window window({.title = platform::Application::kProductName, .size = options.size});
    game.Start(services, {.interactive = true, .graphicsName = window.graphicsName()});
    window.DrawWhole();
    window.Present();
    engine::console::Log("The first frame is shown");

    // These are slow, and can wait until the player has something to look at.
    window.SetIcon(engine::Sprite("ui/burger"));
    const auto speaker = OpenSpeaker(options.verbose);
    RunFrames(game, window);
    game.engine().Quit();
}

}  // namespace app
