// Values that change over time:
//
//     tween::Scale(_panel, 1, 0.36f).SetEase(Ease::OutBack).OnComplete([this] { Open(); });
//
// A tween plays from the frame in which it is made and ends with its target or owner. It reads its start value when
// its turn begins; one of no duration applies at once. The default ease is out-quad.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/task/task.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a tween. Dropping it does not stop the tween, and one to a finished tween does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// A sequence can only restart.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween IgnoreTimeScale() const;
    Tween OnUpdate(Action callback) const;
    /// Replaces the previous callback.
    Tween OnComplete(Action callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Runs no callback, but a task that awaits the tween resumes.
    void Kill() const;

    /// Neither complete nor killed.
    bool active() const;
    bool playing() const;
    Until operator co_await() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and calls in a row. A tween that is put in belongs to the sequence: killing by target leaves it
/// alone, and its own completion callback still fires.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(AnyRef owner);

    /// Starts when all before it has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
};

namespace tween {

/// How a tween changes its value. `Apply` gets the eased progress.
struct Motion {
    virtual ~Motion() = default;
    virtual void Begin() {}
    virtual void Apply(float progress) = 0;
    /// The tween was killed on its way.
    virtual void Abandon() {}
};

Tween Start(AnyRef target, std::unique_ptr<Motion> motion, float duration);

/// Any property of `target`, from what `get` reads to `end`.
Tween To(AnyRef target, std::function<float()> get, std::function<void(float)> set, float end, float duration);

/// A number that is handed to `show` in each frame. `Kill(owner)` leaves it alone.
Tween Value(AnyRef owner, float from, float to, float duration, std::function<void(float)> show);
Tween Count(AnyRef owner, int from, int to, float duration, std::function<void(int)> show);

/// Counts unscaled time. `Kill(owner)` leaves it alone.
Tween DelayedCall(AnyRef owner, float seconds, Action callback);

/// Kills the tweens of one node or component. A node's are those that move, turn or scale it.
void Kill(AnyRef target);
void KillAll();

/// For the frame loop.
void Update();

}  // namespace tween
}  // namespace engine
