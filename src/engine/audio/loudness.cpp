#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/true_peak.h"

namespace engine {
namespace {

constexpr double kSilence = -70;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The two stages of the K-weighting, for any sample rate: a shelf that lifts what is above about 1.7 kHz by 4 dB,
// as the head does, and a high-pass that takes away what is below about 40 Hz.
Biquad Shelf(int rate) {
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
            (1 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) {
    return -0.691 + 10 * std::log10(meanSquare);
}

/// The mean of the blocks louder than `threshold`, or 0 if none is.
double MeanAbove(const std::vector<double>& blocks, double threshold) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
        if (block > 0 && Lufs(block) > threshold) sum += block, ++count;
    }
    return count ? sum / count : 0;
}

}  // namespace

Loudness MeasureLoudness(std::span<const float> interleaved, int channels, int rate) {
    Loudness result;
    const std::size_t frames = interleaved.size() / channels;
    // Blocks of 400 ms, one every 100 ms. Each channel counts alike, as the left and the right do.
    const std::size_t step = rate / 10, block = 4 * step;
    std::vector<double> energy(frames / step + 1);
    float peak = 0;
    for (int channel = 0; channel < channels; ++channel) {
        Biquad shelf = Shelf(rate), highPass = HighPass(rate);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const float sample = interleaved[frame * channels + channel];
            peak = std::max(peak, std::abs(sample));
            const double weighted = highPass(shelf(sample));
            energy[frame / step] += weighted * weighted;
        }
    }
    if (peak > 0) result.peakDbfs = 20 * std::log10(peak);
    const float truePeak = TruePeak(interleaved, channels);
    if (truePeak > 0) result.truePeakDbtp = 20 * std::log10(truePeak);

    std::vector<double> blocks;
    for (std::size_t first = 0; first + 4 <= frames / step; ++first) {
        double sum = 0;
        for (std::size_t part = first; part < first + 4; ++part) sum += energy[part];
        blocks.push_back(sum / static_cast<double>(block));
    }
    const double loud = MeanAbove(blocks, kSilence);
    if (loud == 0) return result;
    const double gated = MeanAbove(blocks, Lufs(loud) - 10);
    result.lufs = std::max(kSilence, Lufs(gated));
    return result;
}

}  // namespace engine
