/*
 * Turns a moment on a tween's timeline into what is shown then. The time yields a loop and a place
 * within it; a motion gets the eased progress, and a sequence hands its local time to its members,
 * which do the same in turn. Callbacks run on the way and may kill the tween, so `active` is asked
 * again after them.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Sums of frame lengths fall a hair short of round numbers.
constexpr double kSlack = 1e-5;

}  // namespace

double TweenState::length() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::GoTo(double time) {
    if (!active() || time < delay - kSlack) return;
    if (motion && !std::exchange(begun, true)) motion->Begin();

    const bool atEnd = time >= length() - kSlack;
    const double played = std::max(time - delay, 0.0);
    // With delay 0.5, duration 1 and 3 loops, time 1.75 is 1.25 played: loop 1, 0.25 in, which a
    // yoyo shows as 0.75.
    const long nowInLoop = atEnd ? loops - 1 : duration > 0 ? static_cast<long>(played / duration) : 0;
    if (std::exchange(loop, nowInLoop) != nowInLoop && !entries.empty()) {
        // Plays the old loop to its end first, so that members the frame skipped past still finish
        // and run their callbacks.
        Show(duration, false);
        for (const Entry& entry : entries) entry.tween->Rewind();
    }
    Show(atEnd ? duration : played - loop * duration, loopType == LoopType::Yoyo && loop % 2 == 1);

    if (active()) Run(onUpdate);
    if (!atEnd || !active()) return;
    complete = true;
    Run(onComplete);
}

void TweenState::Show(double time, bool backwards) {
    if (motion && !appliedAtOnce) {
        const auto forwards = static_cast<float>(duration > 0 ? time / duration : 1);
        const float t = backwards ? 1 - forwards : forwards;
        motion->Apply(curve ? (*curve)(t) : Evaluate(ease, t));
    }
    // By index, and checking each time: a callback may extend or kill its own sequence.
    for (std::size_t i = 0; i < entries.size() && active(); ++i) entries[i].tween->GoTo(time - entries[i].start);
}

void TweenState::Rewind() {
    // `begun` stays set, so a replay starts from the value that was first read.
    complete = false;
    loop = 0;
    for (const Entry& entry : entries) entry.tween->Rewind();
}

void TweenState::Kill() {
    if (active() && begun) motion->Abandon();
    killed = true;
    for (const Entry& entry : entries) entry.tween->Kill();
}

}  // namespace engine
