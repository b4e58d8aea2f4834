#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/limiter.h"
#include "engine/audio/loudness.h"
#include "engine/audio/music_player.h"
#include "engine/audio/recording.h"
#include "engine/audio/true_peak.h"
#include "engine/base/assets.h"
#include "support/disk_speakers.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

double Peak(std::span<const float> samples) {
    double peak = 0;
    for (const float sample : samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
    return peak;
}

/// The same on both sides, for `seconds`.
std::vector<float> Stereo(double seconds, const std::function<double(double)>& wave) {
    std::vector<float> samples;
    for (int frame = 0; frame < seconds * kRate; ++frame) samples.insert(samples.end(), 2, wave(1.0 * frame / kRate));
    return samples;
}

double Sine(double time, double hertz) {
    return std::sin(2 * std::numbers::pi * hertz * time);
}

/// A tone at a quarter of the rate, with its peaks halfway between its samples: every sample is 0.71 of its peak. It
/// fades in and out, because a curve that starts or stops dead overshoots.
double Between(double time) {
    const double fade = std::clamp(std::min(time, 0.9 - time) / 0.01, 0.0, 1.0);
    return fade * std::sin(std::numbers::pi / 2 * time * kRate + std::numbers::pi / 4);
}

TEST(LimiterTest, NothingLeavesAboveTheCeilingAndWhatIsUnderItPassesUntouched) {
    const auto pearl = [](double t) { return 0.8 * Sine(t, 300) * std::exp(-t / 0.05); };
    const struct {
        const char* what;
        std::function<double(double)> wave;
    } loud[]{
        {"five pearls in step", [&](double t) { return 5 * pearl(std::fmod(t, 0.25)); }},
        {"a lone spike", [](double t) { return t == 0.1 ? 3.0 : 0.0; }},
        {"a square wave past full scale", [](double t) { return Sine(t, 100) > 0 ? 1.5 : -1.5; }},
        {"a bass note under a click", [](double t) { return 0.7 * Sine(t, 60) + (std::fmod(t, 0.1) < 0.002); }},
        // Every sample at 0.85 of full scale, and the curve through them at 1.2.
        {"a tone whose peaks fall between its samples", [](double t) { return 1.2 * Between(t); }},
    };
    for (const auto& [what, wave] : loud) {
        std::vector<float> samples = Stereo(1, wave);
        Limiter limiter(kRate, 2, AudioDevice::kCeiling);
        // In buffers of an odd length, as the device's need not be.
        for (std::size_t at = 0; at < samples.size(); at += 2 * 999) {
            limiter.Process(std::span(samples).subspan(at, std::min<std::size_t>(2 * 999, samples.size() - at)));
        }
        EXPECT_LE(TruePeak(samples, 2), AudioDevice::kCeiling) << what;
        EXPECT_GT(TruePeak(samples, 2), 0.95 * AudioDevice::kCeiling) << what;
    }

    // Half a second after a loud moment, the music under it comes through as it was, a lookahead later.
    const auto quiet = [](double t) { return 0.6 * Sine(t, 440); };
    std::vector<float> samples = Stereo(1.5, [&](double t) { return quiet(t) + (t < 0.2 ? 2 * pearl(t) : 0); });
    Limiter limiter(kRate, 2, AudioDevice::kCeiling);
    limiter.Process(samples);
    const std::size_t late = 2 * (kRate * 3 / 4 + limiter.lookahead());
    const std::vector<float> expected = Stereo(1.5, quiet);
    for (std::size_t at = late; at < samples.size(); at += 101) {
        ASSERT_NEAR(samples[at], expected[at - 2 * limiter.lookahead()], 1e-3) << at;
    }
}

// Cases from the broadcasters' own test of a loudness meter: a 1 kHz tone on both sides, in stretches of a level;
// the quieter stretches fall under the gates.
TEST(LoudnessTest, MeasuresAsTheBroadcastersDo) {
    const struct {
        std::vector<std::pair<double, double>> stretches;  // seconds, dBFS
        double lufs;
    } cases[]{
        {{{10, -23}}, -23},
        {{{10, -33}}, -33},
        {{{10, -36}, {60, -23}, {10, -36}}, -23},
        {{{10, -72}, {10, -36}, {60, -23}, {10, -36}, {10, -72}}, -23},
        {{{2, -200}}, -70},
    };
    for (const auto& [stretches, lufs] : cases) {
        std::vector<float> samples;
        for (const auto& [seconds, level] : stretches) {
            const double amplitude = std::pow(10, level / 20);
            const std::vector<float> part = Stereo(seconds, [&](double t) { return amplitude * Sine(t, 1000); });
            samples.insert(samples.end(), part.begin(), part.end());
        }
        const Loudness measured = MeasureLoudness(samples, 2, kRate);
        EXPECT_NEAR(measured.lufs, lufs, 0.1) << stretches.size() << " stretches at " << stretches.front().second;
    }
    const Loudness low = MeasureLoudness(Stereo(1, [](double t) { return 0.5 * Sine(t, 50); }), 2, kRate);
    EXPECT_NEAR(low.peakDbfs, -6.02, 0.01);
    EXPECT_NEAR(low.truePeakDbtp, -6.02, 0.01);
    const Loudness between = MeasureLoudness(Stereo(1, [](double t) { return 0.5 * Between(t); }), 2, kRate);
    EXPECT_NEAR(between.peakDbfs, -9.03, 0.01);
    EXPECT_NEAR(between.truePeakDbtp, -6.02, 0.05);
}

/// What the audio thread would mix of the music alone, buffer by buffer.
std::vector<float> Mixed(MusicPlayer& player, double seconds) {
    std::vector<float> samples(2 * static_cast<std::size_t>(seconds * kRate));
    for (std::size_t at = 0; at < samples.size(); at += 2 * 1024) {
        player.MixInto(std::span(samples).subspan(at, std::min<std::size_t>(2 * 1024, samples.size() - at)), false);
    }
    return samples;
}

TEST(MusicTest, ATrackThatGivesWayFadesOutUnderTheStartOfTheNext) {
    const auto track = [](const char* name) { return assets::Path(fmt::format("audio/music/{}.ogg", name)).string(); };
    MusicPlayer alone(kRate, 2), next(kRate, 2), switched(kRate, 2);
    ASSERT_TRUE(alone.Play(track("bgm"), 1, true));
    ASSERT_TRUE(next.Play(track("bgm_1"), 1, true));
    const std::vector<float> old = Mixed(alone, 0.6), fresh = Mixed(next, 0.1);
    // From its first sample, which is not silence, each track comes in over 10 ms.
    EXPECT_LT(std::abs(old[0]), 1e-3);
    EXPECT_LT(std::abs(fresh[0]), 1e-3);

    switched.Play(track("bgm"), 1, true);
    const std::vector<float> before = Mixed(switched, 0.5);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), old.begin()));
    switched.Play(track("bgm_1"), 1, true);
    const std::vector<float> after = Mixed(switched, 0.1);
    const std::size_t ramp = kRate / 100;
    for (std::size_t frame = 0; frame < after.size() / 2; ++frame) {
        const double fading = std::max(0.0, 1 - (frame + 1.0) / ramp);
        const std::size_t at = 2 * frame;
        ASSERT_NEAR(after[at], fresh[at] + fading * old[before.size() + at], 1e-4) << frame;
    }
}

TEST(MusicTest, ADeviceThatOpenedInAnotherFormatHearsTheTrackAsLoud) {
    const std::string bgm = assets::Path("audio/music/bgm.ogg").string();
    MusicPlayer usual(kRate, 2);
    usual.Play(bgm, 1, true);
    const double lufs = MeasureLoudness(Mixed(usual, 3), 2, kRate).lufs;
    for (const auto& [rate, channels] : {std::pair{48000, 2}, {44100, 1}}) {
        MusicPlayer other(rate, channels);
        other.Play(bgm, 1, true);
        std::vector<float> samples(static_cast<std::size_t>(3 * rate * channels));
        other.MixInto(samples, false);
        // One channel counts once where two count twice.
        const double expected = channels == 2 ? lufs : lufs - 3.01;
        EXPECT_NEAR(MeasureLoudness(samples, channels, rate).lufs, expected, 0.3) << rate << " Hz, " << channels;
    }
}

/// The game's mix, into memory as fast as it can be made.
class SpeakerTest : public testing::Test {
protected:
    static Recording Heard(double seconds, const std::vector<Cue>& cues) {
        Recording heard = Record(seconds, cues);
        EXPECT_FALSE(heard.samples.empty()) << "SDL's disk driver did not open, or gave no sound for seconds";
        return heard;
    }

    static std::vector<Cue> Copies(double at, const char* clip, int count) { return {std::size_t(count), {at, clip}}; }

private:
    DiskSpeakers _speakers;
};

constexpr auto kComment = "audio/sounds/comment.ogg";

TEST_F(SpeakerTest, CopiesThatStartTogetherFallOutOfStep) {
    // Quiet enough for two in step to pass the limiter untouched, with twice the peak of one.
    const double one = Peak(Heard(1, Copies(0.1, kComment, 1)).samples);
    ASSERT_LT(2 * one, AudioDevice::kCeiling);
    const double two = Peak(Heard(1, Copies(0.1, kComment, 2)).samples);
    EXPECT_GT(two, one);
    EXPECT_LT(two, 1.8 * one);
    // Copies a moment apart are left alone.
    const double apart = Peak(Heard(1, {{0.1, kComment}, {0.5, kComment}}).samples);
    EXPECT_NEAR(apart, one, 1e-4);
}

TEST_F(SpeakerTest, NoPileOfTheLoudestSoundsReachesTheCeiling) {
    std::vector<Cue> cues{{0, "audio/music/bgm_3.ogg"}};
    for (const double at : {0.5, 0.8, 1.4}) {
        for (const char* clip : {"drop_straw", "drop_straw", "drop_straw", "drop_straw", "drop_straw", "complete",
                                 "collect_dollar", "collect_dollar", "sauce", "cut_pizza", "reward", "click"}) {
            cues.push_back({at, fmt::format("audio/sounds/{}.ogg", clip)});
        }
    }
    const Recording heard = Heard(3, cues);
    EXPECT_LE(TruePeak(heard.samples, heard.channels), AudioDevice::kCeiling);
    EXPECT_GT(Peak(heard.samples), 0.8 * AudioDevice::kCeiling);
}

TEST_F(SpeakerTest, EveryTrackIsHeardAtMinus18Lufs) {
    for (const char* track : {"bgm", "bgm_1", "bgm_2", "bgm_3", "bgm_4"}) {
        const Recording heard = Heard(30, {{0, fmt::format("audio/music/{}.ogg", track)}});
        const Loudness loudness = MeasureLoudness(heard.samples, heard.channels, heard.rate);
        EXPECT_NEAR(loudness.lufs, -18, 1) << track;
        EXPECT_LT(loudness.truePeakDbtp, -1) << track;
    }
}

TEST_F(SpeakerTest, ChannelsAreTakenAgainWhileTheDeviceMixes) {
    // Counted without ordering, so that this test puts no order between the two threads that the device does not.
    std::atomic<int> mixed = 0, sounding = 0;
    ASSERT_TRUE(AudioDevice::Listen([&](std::span<const float> samples, int, int) {
        sounding.fetch_add(Peak(samples) > 0, std::memory_order_relaxed);
        mixed.fetch_add(1, std::memory_order_relaxed);
    }));
    // A click lasts some four buffers: each round starts one, and takes a channel that one of them has just let go of,
    // at any point of the buffer that the audio thread is mixing meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto inTime = [&] { return std::chrono::steady_clock::now() < deadline; };
    std::minstd_rand random(7);
    int pausesInABuffer = 1;
    int rounds = 0;
    for (; rounds < 1000 && inTime(); ++rounds) {
        for (auto pauses = random() % pausesInABuffer; pauses > 0; --pauses) std::this_thread::yield();
        AudioDevice::Play("audio/sounds/click.ogg", 1, false);
        const int next = mixed.load(std::memory_order_relaxed) + 1;
        for (pausesInABuffer = 1; mixed.load(std::memory_order_relaxed) < next && inTime(); ++pausesInABuffer) {
            std::this_thread::yield();
        }
    }
    AudioDevice::Listen({});
    EXPECT_TRUE(inTime()) << "the device mixed too slowly";
    // Each click begins in a buffer of its own, which it sounds in, or the click before it does.
    EXPECT_GE(sounding.load(), rounds);
}

}  // namespace
}  // namespace engine
