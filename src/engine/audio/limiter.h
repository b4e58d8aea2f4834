// Keeps the mix under a ceiling, between its samples too. It looks a few milliseconds ahead, so that the gain has come
// down smoothly by the time a peak arrives, and lets it back up slowly, so that the music under a loud moment does not
// flutter.
#pragma once

#include <span>
#include <vector>

#include "engine/audio/true_peak.h"

namespace engine {

class Limiter {
public:
    /// `ceiling` is the highest level let through, as a fraction of full scale, as the speakers' converter draws it.
    Limiter(int rate, int channels, float ceiling);

    /// In place, on interleaved samples. What comes out is what went in a lookahead earlier.
    void Process(std::span<float> samples);

    /// How many frames later what goes in comes out.
    int lookahead() const { return _length + InterSamplePeak::kReach; }

private:
    struct Held {
        long long frame;
        float gain;
    };

    /// The least gain that the frames of the lookahead ask for, with `asked` the newest.
    float Hold(float asked);

    int _channels;
    float _ceiling;
    int _length;
    float _release;
    InterSamplePeak _peaks;
    long long _frame = 0;
    float _envelope = 1;
    double _sum;
    std::vector<float> _delayed;
    std::vector<float> _envelopes;
    /// The gains of the lookahead that may yet be its least, oldest first, each smaller than the one after it.
    std::vector<Held> _holds;
    int _holdsBegin = 0;
    int _holdsCount = 0;
};

}  // namespace engine
