#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <limits>
#include <mutex>

#include "engine/audio/audio_source.h"
#include "engine/base/assets.h"
#include "support/disk_speakers.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

/// Two seconds long.
constexpr auto kClock = "audio/sounds/clock.ogg";
/// Quiet enough to pass the limiter untouched, so that what is heard of it is the clip itself.
constexpr auto kComment = "audio/sounds/comment.ogg";

class AudioTest : public EngineTest {
protected:
    static AudioSource& Source(const char* clip) {
        auto& source = root().AddChild("source").Add<AudioSource>();
        source.SetClip(clip);
        return source;
    }
};

TEST_F(AudioTest, PlaysThroughItsDelayAndItsClipAndWaitsOutASuspension) {
    AudioSource& source = Source(kClock);
    Time::SetScale(0);
    source.Play(0.5f);
    Wait(0.4);
    EXPECT_TRUE(source.playing());
    EXPECT_EQ(events.Take("sound"), Names{});

    engine->SetFocused(false);
    Wait(5);
    engine->SetFocused(true);
    Wait(2);
    EXPECT_TRUE(source.playing());
    EXPECT_EQ(events.Take("sound"), Names{"clock"});
    Wait(0.2);
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, AMutedLoopPlaysOnUnheardUntilItsNodeIsDeactivated) {
    AudioSource& source = Source(kClock);
    source.SetLoop(true);
    source.SetMuted(true);
    source.Play();
    Wait(5);
    EXPECT_TRUE(source.playing());
    EXPECT_EQ(events.Take("sound"), Names{});
    source.node().SetActive(false);
    EXPECT_FALSE(source.playing());
    EXPECT_THROW(source.SetClip("audio/sounds/nothing.ogg"), AssetError);
}

TEST_F(AudioTest, TheDeviceTakesAnyNumberOfVoicesAndItsAbsenceIsNoFault) {
    for (const std::string driver : {"dummy", "absent"}) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        const AudioDevice device;
        for (int i = 0; i < 40; ++i) Source(kClock).Play();
        Source("audio/music/bgm.ogg").Play();
        Source("audio/music/bgm_1.ogg").Play();
        engine->SetPaused(true);
        engine->SetPaused(false);
        for (const auto& child : root().children()) child->SetActive(false);

        EXPECT_EQ(events.Take("music"), (Names{"bgm", "bgm_1"}));
        EXPECT_FALSE(log.Logged("Cannot play"));
        EXPECT_EQ(log.Logged("without sound"), driver == "absent");
    }
    unsetenv("SDL_AUDIODRIVER");
}

/// What the speakers get, on SDL's disk driver a little faster than it is heard, while the test plays on its clock.
class SpeakersTest : public AudioTest {
protected:
    SpeakersTest() {
        _listening = AudioDevice::Listen([this](std::span<const float> samples, int channels, int rate) {
            const std::scoped_lock lock(_mutex);
            _heard.insert(_heard.end(), samples.begin(), samples.end());
            _channels = channels, _rate = rate;
            _more.notify_all();
        });
    }

    ~SpeakersTest() override { AudioDevice::Listen({}); }

    void SetUp() override { ASSERT_TRUE(_listening) << "SDL's disk driver did not open, so nothing can be heard"; }

    /// Plays on until the speakers have had this much more, and runs the frames of that time. A device that stops
    /// giving sound fails the test rather than holding it up.
    void Hear(double seconds) {
        constexpr auto kPatience = std::chrono::seconds(5);
        std::unique_lock lock(_mutex);
        const std::size_t from = _heard.size();
        const auto enough = [&] { return _rate > 0 && _heard.size() >= from + seconds * _rate * _channels; };
        for (std::size_t before = from; !_deaf && !enough(); before = _heard.size()) {
            _deaf = !_more.wait_for(lock, kPatience, [&] { return _heard.size() > before; });
            if (_deaf) ADD_FAILURE() << "The sound device gave nothing for " << kPatience.count() << " s";
        }
        lock.unlock();
        Wait(seconds);
    }

    /// How much has been heard so far, to take what is heard from here on with `HeardSince`.
    std::size_t Mark() {
        const std::scoped_lock lock(_mutex);
        return _heard.size();
    }

    /// The left side of what was heard since `mark`.
    std::vector<float> HeardSince(std::size_t mark) {
        const std::scoped_lock lock(_mutex);
        std::vector<float> left;
        for (std::size_t at = mark; at < _heard.size(); at += _channels) left.push_back(_heard[at]);
        return left;
    }

    int rate() {
        const std::scoped_lock lock(_mutex);
        return _rate;
    }

    struct Switch {
        double at;
        /// The 2 ms of sound nearest the silence, against the sound 10 to 30 ms beyond it, in dB.
        double edge;
        /// The largest step from one sample to the next within 1 ms of the silence, against the mean step of all sound.
        double step;
    };

    /// Each place where sound gives way to at least 30 ms of silence, or comes back after it.
    std::vector<Switch> Switches() {
        const std::scoped_lock lock(_mutex);
        const auto frames = static_cast<long>(_heard.size()) / _channels;
        const auto ms = [&](double count) { return static_cast<long>(count * _rate / 1000); };
        const auto sample = [&](long frame) { return _heard[frame * _channels]; };
        const auto silent = [&](long frame) {
            for (int channel = 0; channel < _channels; ++channel) {
                if (std::abs(_heard[frame * _channels + channel]) >= 1e-4f) return false;
            }
            return true;
        };
        const auto rms = [&](long from, long to) {
            double sum = 1e-20;
            for (long frame = std::max(from, 0L); frame < std::min(to, frames); ++frame) {
                sum += sample(frame) * sample(frame);
            }
            return std::sqrt(sum / std::max(1L, to - from));
        };
        double steps = 0;
        long sounding = 0;
        for (long frame = 1; frame < frames; ++frame) {
            if (!silent(frame)) steps += std::abs(sample(frame) - sample(frame - 1)), ++sounding;
        }
        const double usual = steps / std::max(1L, sounding);

        std::vector<Switch> switches;
        const auto add = [&](long at, int side) {
            const long near = side < 0 ? at - ms(2) : at, far = side < 0 ? at - ms(30) : at + ms(10);
            double step = 0;
            for (long frame = std::max(1L, at - ms(1)); frame < std::min(frames, at + ms(1)); ++frame) {
                step = std::max(step, static_cast<double>(std::abs(sample(frame) - sample(frame - 1))));
            }
            switches.push_back(
                {1.0 * at / _rate, 20 * std::log10(rms(near, near + ms(2)) / rms(far, far + ms(20))), step / usual});
        };
        for (long frame = 0; frame < frames;) {
            long end = frame;
            while (end < frames && silent(end)) ++end;
            if (end - frame >= ms(30)) {
                if (frame > 0) add(frame, -1);
                if (end < frames) add(end, 1);
            }
            frame = std::max(end, frame + 1);
        }
        return switches;
    }

private:
    // Some ten times as fast as it is heard, and slow enough for the test to switch between two buffers.
    DiskSpeakers _speakers{"2"};
    std::mutex _mutex;
    std::condition_variable _more;
    std::vector<float> _heard;
    int _channels = 2;
    int _rate = 0;
    bool _listening = false;
    /// Once the device has gone quiet, the rest of the test hears nothing more.
    bool _deaf = false;
};

TEST_F(SpeakersTest, EverySwitchFadesSoThatNoneClicks) {
    // Both begin mid-wave: the music's first sample is at -0.065, and this effect is well under way when it stops.
    AudioSource& music = Source("audio/music/bgm.ogg");
    music.SetLoop(true);
    Hear(0.1);
    music.Play();
    Hear(0.3);
    music.SetMuted(true);
    Hear(0.1);
    music.SetMuted(false);
    Hear(0.3);
    engine->SetFocused(false);
    Hear(0.1);
    engine->SetFocused(true);
    Hear(0.3);
    music.Stop();
    Hear(0.1);

    AudioSource& effect = Source("audio/sounds/special.ogg");
    effect.Play();
    Hear(0.3);
    effect.SetMuted(true);
    Hear(0.1);
    effect.SetMuted(false);
    Hear(0.2);
    effect.Stop();
    Hear(0.1);

    const std::vector<Switch> switches = Switches();
    // The music starts, goes and comes back twice, and stops; then the effect.
    EXPECT_EQ(switches.size(), 10u);
    for (const auto& [at, edge, step] : switches) {
        EXPECT_LT(edge, -10) << "at " << at << " s";
        EXPECT_LT(step, 5) << "at " << at << " s";
    }
}

TEST_F(SpeakersTest, AVoiceStartedWhileHeldIsHeardFromItsFirstSampleWhenLetGo) {
    AudioSource& effect = Source(kComment);
    const auto ms = [this](double count) { return static_cast<long>(count * rate() / 1000); };
    struct Heard {
        std::vector<float> left;
        /// The first sample of the voice that is heard at all.
        long onset = 0;
    };
    const auto hear = [&](const std::function<void()>& start) {
        Hear(0.1);
        const std::size_t mark = Mark();
        start();
        Hear(0.4);
        Heard heard{HeardSince(mark)};
        const auto sounding = std::ranges::find_if(heard.left, [](float sample) { return std::abs(sample) >= 1e-4f; });
        heard.onset = sounding - heard.left.begin();
        effect.Stop();
        return heard;
    };
    // Enough of it to compare, with some room on either side.
    const auto whole = [&](const Heard& heard) {
        return heard.onset >= ms(2) && heard.onset + ms(152) <= std::ssize(heard.left);
    };
    const Heard alone = hear([&] { effect.Play(); });
    ASSERT_TRUE(whole(alone)) << "heard from " << alone.onset << " of " << alone.left.size();

    const struct {
        const char* when;
        std::function<void()> start;
    } cases[]{
        {"while held",
         [&] {
             engine->SetFocused(false);
             Hear(0.1);
             effect.Play();
             Hear(0.1);
             engine->SetFocused(true);
         }},
        // Before the audio thread has heard of it.
        {"in the frame of the let-go",
         [&] {
             engine->SetFocused(false);
             Hear(0.1);
             engine->SetFocused(true);
             effect.Play();
         }},
    };
    for (const auto& [when, start] : cases) {
        SCOPED_TRACE(when);
        const Heard held = hear(start);
        if (!whole(held)) {
            ADD_FAILURE() << "heard from " << held.onset << " of " << held.left.size();
            continue;
        }
        const auto level = [&](const Heard& heard, double from, double to) {
            double sum = 0;
            for (long at = heard.onset + ms(from); at < heard.onset + ms(to); ++at) {
                sum += heard.left[at] * heard.left[at];
            }
            return std::sqrt(sum / static_cast<double>(ms(to) - ms(from)));
        };
        // It comes in over 10 ms, rather than from its first sample at once.
        EXPECT_LT(level(held, 0, 2), 0.3 * level(held, 10, 30));
        // Once in, it is the voice as heard alone, from the same sample on, give or take where each was first heard.
        double nearest = std::numeric_limits<double>::infinity();
        for (long shift = -ms(2); shift <= ms(2); ++shift) {
            double worst = 0;
            for (long at = ms(12); at < ms(150); ++at) {
                worst = std::max(worst,
                                 std::abs(double(held.left[held.onset + shift + at]) - alone.left[alone.onset + at]));
            }
            nearest = std::min(nearest, worst);
        }
        EXPECT_LT(nearest, 1e-3);
    }
}

}  // namespace
}  // namespace engine
