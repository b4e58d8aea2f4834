// The only clocks that the game may read, so that a script replays exactly.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

/// Seconds since the engine started. Main thread only.
struct Time {
    /// Game time: follows the time scale, and stands still while the game is suspended.
    static double now();
    static float delta();
    /// Ignores the time scale; stands still while the game is suspended.
    static double unscaled();
    static float unscaledDelta();
    /// Never stops.
    static double real();
    static float realDelta();

    static std::int64_t frame();
    static float scale();
    static void SetScale(float scale);

    /// Begins a frame. The game's clocks take a long hitch as a short one, so that nothing jumps.
    static void Advance(double seconds, bool suspended);
};

/// The date and the time of day. Safe from any thread.
struct Calendar {
    using Instant = std::chrono::system_clock::time_point;

    static Instant Now();
    static std::tm ToLocal(Instant instant);
    static Instant FromLocal(std::tm local);

    /// Local time in the ISO 8601 form, "2027-03-10T09:00:00", whatever the locale.
    static std::string Format(Instant instant);
    static std::optional<Instant> Parse(const std::string& text);

    /// Makes the calendar start at `start` and follow the engine's real time in place of the machine's.
    static void Simulate(Instant start);
};

}  // namespace engine
