// A level that moves to where it is sent over a few milliseconds rather than at once: a sound that jumps in level
// between two samples clicks. It belongs to the audio thread, which steps it once a frame.
#pragma once

#include <algorithm>

namespace engine {

class Ramp {
public:
    /// Long enough to hear no click, short enough to hear a switch as immediate.
    static constexpr double kSeconds = 0.01;

    explicit Ramp(int rate, float level = 0) : _frames(std::max(1.0, rate * kSeconds)), _level(level), _target(level) {}

    /// Starts again from silence.
    void Reset() { _level = _target = _step = 0; }
    /// Sets off towards `target`, to arrive in `kSeconds` from wherever it is now.
    void Aim(float target) {
        if (target == _target) return;
        _target = target;
        _step = static_cast<float>((target - _level) / _frames);
    }
    /// The level for the next frame.
    float Next() {
        if (_level == _target) return _level;
        _level += _step;
        if ((_step > 0 && _level >= _target) || (_step < 0 && _level <= _target)) _level = _target;
        return _level;
    }
    float level() const { return _level; }
    bool settled() const { return _level == _target; }

private:
    double _frames;
    float _level = 0;
    float _target = 0;
    float _step = 0;
};

}  // namespace engine
