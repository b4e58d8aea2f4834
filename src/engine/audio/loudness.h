// How loud a stretch of sound is, as broadcasters measure it: integrated loudness in LUFS, through the ear's
// K-weighting and gated so that silences do not count, and the highest sample and true peak.
#pragma once

#include <span>

namespace engine {

struct Loudness {
    /// -70 or below for silence, or for less than one 400 ms block of sound.
    double lufs = -70;
    /// The highest sample against full scale, in dB.
    double peakDbfs = -200;
    /// The highest level between the samples too, as the speakers' converter draws it, in dB.
    double truePeakDbtp = -200;
};

Loudness MeasureLoudness(std::span<const float> interleaved, int channels, int rate);

}  // namespace engine
