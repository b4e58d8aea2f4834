/*
 * Plays a script through the playtest driver, whose frame hook is replaced so that frames can be
 * counted and timed. The same player serves two passes: one only steps the game to find its speed,
 * the other also paints and presents to a window and sorts the figures by scene. Launches of the
 * game and of a bare window are timed before either pass. Results are printed as one JSON line for
 * each scene, then a summary.
 */
#include "scenes.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "allocations.h"
#include "launch.h"
#include "measure.h"
#include "playtest/driver.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kLaunches = 11;
constexpr int kFramesToComeToRest = 30;

struct SceneFigures {
    std::string name;
    /// The game's own work: the step, and painting the scene into a draw list.
    std::vector<double> updateMs;
    std::vector<double> frameMs;
    int drawCalls = 0;
    std::size_t idleFrames = 0;
    std::size_t idleAllocations = 0;
};

// Nearest rank, rounded up. With 11 values, percent 50 gives (550 + 99) / 100 = 6, so index 5, the
// middle one. `values` must not be empty and `percent` not 0, or the index wraps round.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() * percent + 99) / 100 - 1];
}

// A scene without idle frames divides by 1 and prints 0 allocations.
void Print(const SceneFigures& scene) {
    fmt::print(R"({{"scene": "{}", "frames": {}, "update_ms_p99": {:.3f}, "frame_ms_p99": {:.2f}, "draw_calls": {}, )"
               R"("allocations_per_frame": {:.3f}, "update_ms_max": {:.1f}, "frame_ms_max": {:.1f}}})"
               "\n",
               scene.name, scene.frameMs.size(), Percentile(scene.updateMs, 99), Percentile(scene.frameMs, 99),
               scene.drawCalls, double(scene.idleAllocations) / std::max<std::size_t>(scene.idleFrames, 1),
               std::ranges::max(scene.updateMs), std::ranges::max(scene.frameMs));
}

/// Runs one frame, given the game's step and a way to ask afterwards whether it was idle.
using Frame = std::function<void(const Action& step, const std::function<bool()>& wasIdle)>;

void Play(const fs::path& script, const Frame& frame) {
    bool waiting = false;
    int quietFrames = 0;
    playtest::Driver driver({});
    playtest::Phone& phone = driver.phone();
    phone.settings().runFrame = [&](const Action& step) {
        frame(step, [&] {
            // A frame outside a `wait` line, or one with an event, starts the count again. With
            // the limit at 30, the 31st quiet frame in a row is the first idle one.
            quietFrames = waiting && phone.events().Take().empty() ? quietFrames + 1 : 0;
            return quietFrames > kFramesToComeToRest;
        });
    };
    std::ifstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        // Set before the line runs, because the frames it plays read this flag.
        waiting = line.starts_with("wait ");
        std::istringstream command(line);
        if (const auto failure = driver.RunScript(command, script)) throw std::runtime_error(*failure);
    }
    if (const auto fault = phone.events().firstFault()) throw std::runtime_error(*fault);
}

void MeasureScenes(const fs::path& script) {
    Window window(WindowOptions());
    std::vector<SceneFigures> scenes;
    Play(script, [&](const Action& step, const auto& wasIdle) {
        window.Poll({.takeInput = false});
        const Stopwatch watch;
        const std::size_t before = Allocations();
        step();
        window.Paint();
        // Read before rendering, so both the allocations and `updateMs` cover just the step and
        // the paint; `frameMs` runs on from the same start.
        const std::size_t allocations = Allocations() - before;
        const double updateMs = watch.ms();
        window.Render();
        window.Present();
        const double frameMs = watch.ms();

        auto figures = std::ranges::find(scenes, scene::Name(), &SceneFigures::name);
        // New scenes go at the end, so they print in the order they first appeared.
        if (figures == scenes.end()) figures = scenes.insert(figures, {scene::Name()});
        figures->updateMs.push_back(updateMs);
        figures->frameMs.push_back(frameMs);
        figures->drawCalls = std::max(figures->drawCalls, window.drawCalls());
        if (wasIdle()) {
            ++figures->idleFrames;
            figures->idleAllocations += allocations;
        }
    });
    std::ranges::for_each(scenes, Print);
}

double TimesRealTime(const fs::path& script) {
    int frames = 0;
    const Stopwatch watch;
    Play(script, [&](const Action& step, const auto&) {
        step();
        ++frames;
    });
    // Milliseconds of play over milliseconds taken: at 60 frames a second, 3600 frames in 2000 ms
    // would give 30.
    return frames * 1000.0 / playtest::Phone::kFramesPerSecond / watch.ms();
}

}  // namespace

void RunScenes(const fs::path& script) {
    // These come first: a program's peak memory starts at that of the one which launches it.
    const TemporaryFolder data;
    std::vector<double> gameMs, bareMs;
    double bareMb = 0;
    for (int i = 0; i < kLaunches; ++i) {
        gameMs.push_back(
            TimeLaunch({"snackcast", "--verbose", "--size", "540x960", "--data-dir", data.path()}).firstFrameMs);
        const Launch bare = TimeLaunch({"bare_window"});
        bareMs.push_back(bare.firstFrameMs);
        // Overwritten each round, so the last launch is the one reported.
        bareMb = bare.peakMb;
    }

    const double speed = TimesRealTime(script);
    MeasureScenes(script);
    fmt::print(R"({{"first_frame_ms": {:.0f}, "bare_first_frame_ms": {:.0f}, "peak_mb": {:.0f}, )"
               R"("bare_peak_mb": {:.0f}, "playtest_times_real_time": {:.0f}}})"
               "\n",
               Percentile(gameMs, 50), Percentile(bareMs, 50), PeakMb(), bareMb, speed);
}

}  // namespace bench
