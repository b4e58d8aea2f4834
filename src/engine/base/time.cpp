/*
 * One call a frame moves three clocks by different shares of the same elapsed time, and the
 * getters only read back what that call left, so the time holds still within a frame. The real
 * clock is also copied into an atomic, from which the calendar works out its date once a simulated
 * start is set. Without one it asks the machine.
 */
#include "engine/base/time.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <atomic>

#include "engine/base/static.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 0.1;

struct Clock {
    double now = 0;
    float delta = 0;

    void Advance(double seconds) {
        now += seconds;
        delta = static_cast<float>(seconds);
    }
};

struct Clocks {
    Clock game, unscaled, real;
    std::int64_t frame = 0;
    float scale = 1;
    std::optional<Calendar::Instant> simulationStart;
    // A copy of `real.now` for `Calendar::Now`, which other threads may call while `Advance` is
    // writing the plain double.
    std::atomic<double> sharedRealTime = 0;
};

Static<Clocks> clocks;

}  // namespace

double Time::now() {
    return clocks->game.now;
}
float Time::delta() {
    return clocks->game.delta;
}
double Time::unscaled() {
    return clocks->unscaled.now;
}
float Time::unscaledDelta() {
    return clocks->unscaled.delta;
}
double Time::real() {
    return clocks->real.now;
}
float Time::realDelta() {
    return clocks->real.delta;
}
std::int64_t Time::frame() {
    return clocks->frame;
}
float Time::scale() {
    return clocks->scale;
}
void Time::SetScale(float scale) {
    clocks->scale = scale;
}

void Time::Advance(double seconds, bool suspended) {
    // The cap comes before the scale: a hitch of 0.5 s at scale 2 moves the real clock by 0.5, the
    // unscaled one by 0.1 and the game's by 0.2.
    const double played = suspended ? 0 : std::min(seconds, kLongestFrame);
    clocks->real.Advance(seconds);
    clocks->unscaled.Advance(played);
    clocks->game.Advance(played * clocks->scale);
    clocks->sharedRealTime = clocks->real.now;
    ++clocks->frame;
}

Calendar::Instant Calendar::Now() {
    if (!clocks->simulationStart) return std::chrono::system_clock::now();
    const std::chrono::duration<double> elapsed(clocks->sharedRealTime.load());
    return *clocks->simulationStart + std::chrono::round<Instant::duration>(elapsed);
}

std::tm Calendar::ToLocal(Instant instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

Calendar::Instant Calendar::FromLocal(std::tm local) {
    // Lets `mktime` work out whether daylight saving applies. The 0 that `Parse` leaves here would
    // claim standard time in summer too.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string Calendar::Format(Instant instant) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}", ToLocal(instant));
}

std::optional<Calendar::Instant> Calendar::Parse(const std::string& text) {
    std::tm local{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    // An instant counts nanoseconds, which run out in the 23rd century.
    const bool inRange = local.tm_year >= 70 && local.tm_year < 300;
    // A mismatch gives null, and text left over after the seconds is refused too. Years count from
    // 1900, so 1970 to 2199 pass.
    if (!end || *end != '\0' || !inRange) return std::nullopt;
    return FromLocal(local);
}

void Calendar::Simulate(Instant start) {
    clocks->simulationStart = start;
}

}  // namespace engine
