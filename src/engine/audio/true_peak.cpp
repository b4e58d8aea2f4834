#include "engine/audio/true_peak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kTaps = 2 * InterSamplePeak::kReach;
/// The curve through the samples holds nothing above half their rate.
constexpr double kCutoff = 1;
constexpr double kKaiserBeta = 8;

using Phase = std::array<float, kTaps>;

double Sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

/// The weights that give the point `phase / kFactor` of the way from the window's middle sample to the next, one for
/// each sample of the window: a windowed sinc, scaled so that a steady level reads as itself.
std::array<Phase, InterSamplePeak::kFactor - 1> Phases() {
    std::array<Phase, InterSamplePeak::kFactor - 1> phases{};
    for (int phase = 1; phase < InterSamplePeak::kFactor; ++phase) {
        double sum = 0;
        Phase& weights = phases[phase - 1];
        for (int tap = 0; tap < kTaps; ++tap) {
            const double t =
                static_cast<double>(phase) / InterSamplePeak::kFactor - (tap - (InterSamplePeak::kReach - 1));
            const double edge = t / (InterSamplePeak::kReach + 1);
            const double window = std::cyl_bessel_i(0, kKaiserBeta * std::sqrt(std::max(0.0, 1 - edge * edge)));
            weights[tap] = static_cast<float>(kCutoff * Sinc(kCutoff * t) * window);
            sum += weights[tap];
        }
        for (float& weight : weights) weight = static_cast<float>(weight / sum);
    }
    return phases;
}

}  // namespace

InterSamplePeak::InterSamplePeak(int channels)
    : _channels(channels), _history(static_cast<std::size_t>(2 * kTaps) * channels) {}

float InterSamplePeak::Push(std::span<const float> frame) {
    static const auto phases = Phases();
    float peak = 0;
    for (int channel = 0; channel < _channels; ++channel) {
        float* history = &_history[static_cast<std::size_t>(2 * kTaps) * channel];
        history[_at] = history[_at + kTaps] = frame[channel];
        // Oldest first, the newest last; the gap read is the one after the middle.
        const float* window = history + _at + 1;
        peak = std::max(peak, std::abs(window[kReach - 1]));
        for (const Phase& weights : phases) {
            float point = 0;
            for (int tap = 0; tap < kTaps; ++tap) point += weights[tap] * window[tap];
            peak = std::max(peak, std::abs(point));
        }
    }
    _at = (_at + 1) % kTaps;
    return peak;
}

float InterSamplePeak::Delayed(int channel) const {
    return _history[static_cast<std::size_t>(2 * kTaps) * channel + _at + kReach - 1];
}

float TruePeak(std::span<const float> interleaved, int channels) {
    InterSamplePeak peaks(channels);
    float peak = 0;
    for (std::size_t at = 0; at + channels <= interleaved.size(); at += channels) {
        peak = std::max(peak, peaks.Push(interleaved.subspan(at, channels)));
    }
    // The last samples' gaps, against the silence after them.
    const std::vector<float> silence(channels);
    for (int frame = 0; frame < InterSamplePeak::kReach; ++frame) peak = std::max(peak, peaks.Push(silence));
    return peak;
}

}  // namespace engine
