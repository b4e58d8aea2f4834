// What a `Tween` handle points at. Inside the tween engine only.
#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

struct TweenState {
    struct Entry {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    bool active() const { return !killed && !complete && owner.alive(); }
    /// From the start of its delay to the end of its last loop.
    double length() const;
    /// Shows the moment `time` seconds into `length`, and completes the tween when that is the end.
    void GoTo(double time);
    void Kill();

    Handle owner;
    bool killableByOwner = false;

    std::unique_ptr<tween::Motion> motion;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    Action onUpdate;
    Action onComplete;

    // A sequence has these in place of a motion.
    std::vector<Entry> entries;
    double lastAppend = 0;

    double elapsed = 0;
    long loop = 0;
    bool begun = false;
    bool appliedAtOnce = false;
    bool paused = false;
    bool inSequence = false;
    bool complete = false;
    bool killed = false;

private:
    void Show(double time, bool backwards);
    void Rewind();
};

}  // namespace engine
