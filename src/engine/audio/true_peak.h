// How high a signal goes between its samples, as the converter in front of the speakers draws the curve through them.
// Each gap is read at a few points of that band-limited curve, from the samples on either side of it, so that a peak
// that falls between two samples is seen. This is what broadcasters call the true peak.
#pragma once

#include <span>
#include <vector>

namespace engine {

class InterSamplePeak {
public:
    /// The points read in each gap, counting its first sample.
    static constexpr int kFactor = 4;
    /// How many samples on each side a point is drawn from; also how late the answer comes.
    static constexpr int kReach = 12;

    explicit InterSamplePeak(int channels);

    /// Takes the next frame, and returns the highest magnitude on any channel from the frame `kReach` before it to
    /// the frame after that one.
    float Push(std::span<const float> frame);
    /// That frame, `kReach` frames before the last one pushed.
    float Delayed(int channel) const;

private:
    int _channels;
    /// The last `2 * kReach` samples of each channel, twice over, so that the window is always in one piece.
    std::vector<float> _history;
    int _at = 0;
};

/// The highest true peak of interleaved samples, as a fraction of full scale.
float TruePeak(std::span<const float> interleaved, int channels);

}  // namespace engine
