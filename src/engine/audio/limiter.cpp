#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kLookaheadSeconds = 0.005;
constexpr double kReleaseSeconds = 0.08;
/// What is read between the samples is close, not exact, and the running average drifts by a rounding now and then:
/// this keeps it on the safe side of both.
constexpr float kMargin = 0.99f;

}  // namespace

Limiter::Limiter(int rate, int channels, float ceiling)
    : _channels(channels),
      _ceiling(ceiling * kMargin),
      _length(std::max(1, static_cast<int>(rate * kLookaheadSeconds))),
      _release(static_cast<float>(1 - std::exp(-1 / (kReleaseSeconds * rate)))),
      _peaks(channels),
      _sum(_length),
      _delayed(static_cast<std::size_t>(_length) * channels),
      _envelopes(_length, 1.f),
      _holds(_length + 1) {}

// The gain for each frame is the least that any frame of the lookahead after it asks for, released slowly, then
// averaged over the lookahead. Every gain in that average is at most what the frame going out asked for, so the
// average is too: no frame leaves above the ceiling.
void Limiter::Process(std::span<float> samples) {
    for (std::size_t at = 0; at + _channels <= samples.size(); at += _channels) {
        const std::span frame = samples.subspan(at, _channels);
        // The frame that this one looks at is a little older than it: the curve after a sample needs those beyond it.
        const float peak = _peaks.Push(frame);
        const float held = Hold(peak > _ceiling ? _ceiling / peak : 1.f);
        _envelope = std::min(held, _envelope + (1 - _envelope) * _release);

        const auto slot = static_cast<std::size_t>(_frame % _length);
        _sum += _envelope - _envelopes[slot];
        _envelopes[slot] = _envelope;
        const auto gain = static_cast<float>(_sum / _length);
        for (int channel = 0; channel < _channels; ++channel) {
            float& delayed = _delayed[slot * _channels + channel];
            const float incoming = _peaks.Delayed(channel);
            frame[channel] = delayed * gain;
            delayed = incoming;
        }
        ++_frame;
    }
}

// The window is one frame longer than the lookahead: the newest gain of the average must also cover the frame that
// goes out, which came in a lookahead before it.
float Limiter::Hold(float asked) {
    const auto window = static_cast<int>(_holds.size());
    const auto at = [&](int index) -> Held& { return _holds[(_holdsBegin + index) % window]; };
    if (_holdsCount > 0 && at(0).frame <= _frame - window) {
        _holdsBegin = (_holdsBegin + 1) % window;
        --_holdsCount;
    }
    while (_holdsCount > 0 && at(_holdsCount - 1).gain >= asked) --_holdsCount;
    at(_holdsCount++) = {_frame, asked};
    return at(0).gain;
}

}  // namespace engine
