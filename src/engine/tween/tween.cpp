/*
 * Keeps the list of running tweens, steps them once per update, and implements the handles through
 * which they are configured. The list owns a new tween's state, while handles hold weak pointers
 * and do nothing once it has gone. A tween put in a sequence is dropped from the list at the next
 * update and is driven by the sequence instead. Killed and completed tweens also stay listed until
 * the sweep that ends an update.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/console.h"
#include "engine/base/static.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

Static<std::vector<std::shared_ptr<TweenState>>> running;

const std::shared_ptr<TweenState>& Create(Handle owner, double duration) {
    const auto& state = running->emplace_back(std::make_shared<TweenState>());
    state->owner = owner;
    state->duration = std::max(duration, 0.0);
    return state;
}

template <class Change>
Tween With(const std::weak_ptr<TweenState>& handle, Change change) {
    // An expired handle skips the change, but a handle is still returned so that calls can be
    // chained.
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

Tween Launch(Handle owner, std::unique_ptr<tween::Motion> motion, float duration, bool killableByOwner) {
    // A copy, not a reference into the list: the motion's functions may start tweens of their own,
    // and the list may then move its elements.
    const std::shared_ptr<TweenState> state = Create(owner, duration);
    state->motion = std::move(motion);
    state->killableByOwner = killableByOwner;
    // With no duration the end value is set now. The tween still stays in the list for an update,
    // so that an `OnComplete` attached after this returns gets called.
    if (duration <= 0 && owner.alive()) {
        state->begun = state->appliedAtOnce = true;
        state->motion->Begin();
        state->motion->Apply(1);
    }
    return Tween(state);
}

class FloatMotion : public tween::Motion {
public:
    FloatMotion(std::function<float()> get, std::function<void(float)> set, float end)
        : _get(std::move(get)), _set(std::move(set)), _end(end) {}
    void Begin() override { _start = _get(); }
    void Apply(float progress) override { _set(std::lerp(_start, _end, progress)); }

private:
    std::function<float()> _get;
    std::function<void(float)> _set;
    float _start = 0;
    float _end;
};

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(_state, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return With(_state, [&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With(_state, [&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(_state, [&](TweenState& state) {
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::IgnoreTimeScale() const {
    return With(_state, [](TweenState& state) { state.unscaled = true; });
}

Tween Tween::OnUpdate(Action callback) const {
    return With(_state, [&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With(_state, [&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Pause() const {
    return With(_state, [](TweenState& state) { state.paused = true; });
}

Tween Tween::Play() const {
    return With(_state, [](TweenState& state) { state.paused = false; });
}

void Tween::Kill() const {
    With(_state, [](TweenState& state) { state.Kill(); });
}

bool Tween::active() const {
    const auto state = _state.lock();
    return state && state->active();
}

bool Tween::playing() const {
    return active() && !_state.lock()->paused;
}

Until Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.active(); });
}

Sequence::Sequence(AnyRef owner) : Tween(Create(owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval moves `lastAppend` to the current end, where the tween then joins.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = _state.lock();
    const auto member = tween._state.lock();
    if (sequence && member) {
        member->inSequence = true;
        // A tween of no duration was applied when it was made; this lets the sequence apply it at
        // its turn.
        member->appliedAtOnce = false;
        sequence->entries.push_back({sequence->lastAppend, member});
        // The length is read here, so delay and loops must be set before joining. Appending 0.3 s,
        // joining 0.5 s and appending 0.2 s gives starts of 0, 0 and 0.5 and a duration of 0.7.
        sequence->duration = std::max(sequence->duration, sequence->lastAppend + member->length());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With(_state, [&](TweenState& sequence) {
        sequence.lastAppend = sequence.duration;
        sequence.duration += seconds;
    });
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    const auto sequence = _state.lock();
    // A tween without motion or length: reaching it completes it, which runs the callback.
    return sequence ? Append(Tween(Create(sequence->owner, 0)).OnComplete(std::move(callback))) : *this;
}

namespace tween {

Tween Start(AnyRef target, std::unique_ptr<Motion> motion, float duration) {
    return Launch(target, std::move(motion), duration, true);
}

Tween To(AnyRef target, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Start(target, std::make_unique<FloatMotion>(std::move(get), std::move(set), end), duration);
}

Tween Value(AnyRef owner, float from, float to, float duration, std::function<void(float)> show) {
    return Launch(owner, std::make_unique<FloatMotion>([from] { return from; }, std::move(show), to), duration, false);
}

Tween Count(AnyRef owner, int from, int to, float duration, std::function<void(int)> show) {
    // In doubles, which hold every int exactly.
    return Value(owner, 0, 1, duration, [from, to, show = std::move(show)](float progress) {
        // Clamped so that an overshooting ease shows no number beyond the two ends. From 10 to 20,
        // a progress of 0.24 gives 12.4, shown as 12.
        show(static_cast<int>(std::lround(std::lerp(double(from), double(to), std::clamp<double>(progress, 0, 1)))));
    });
}

Tween DelayedCall(AnyRef owner, float seconds, Action callback) {
    return Tween(Create(owner, seconds)).IgnoreTimeScale().OnComplete(std::move(callback));
}

void Kill(AnyRef target) {
    for (const auto& state : *running) {
        if (state->owner == target && state->killableByOwner && !state->inSequence) state->Kill();
    }
}

void KillAll() {
    for (const auto& state : *running) state->Kill();
}

void Update() {
    // Those that a callback starts wait for the next frame.
    for (std::size_t i = 0, count = running->size(); i < count; ++i) {
        // Refers to the state itself, not to the list's pointer, so it stays good when a callback
        // makes the list grow.
        TweenState& state = *(*running)[i];
        if (state.inSequence || state.paused || scene::IsHalted(state.owner)) continue;
        state.elapsed += state.unscaled ? Time::unscaledDelta() : Time::delta();
        try {
            state.GoTo(state.elapsed);
        } catch (...) {
            // Ends the tween after one fault, so that it is not run again in the next frame.
            state.killed = true;
            console::ReportFault();
        }
    }
    // Removal waits until here because the loop goes by index. Sequence members go too, as their
    // sequence's entries keep them alive.
    std::erase_if(*running, [](const auto& state) { return state->inSequence || !state->active(); });
}

}  // namespace tween
}  // namespace engine
