#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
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
        AudioDevice::Listen([this](std::span<const float> samples, int channels, int rate) {
            const std::scoped_lock lock(_mutex);
            _heard.insert(_heard.end(), samples.begin(), samples.end());
            _channels = channels, _rate = rate;
            _more.notify_all();
        });
    }

    ~SpeakersTest() override { AudioDevice::Listen({}); }

    /// Plays on until the speakers have had this much more, and runs the frames of that time.
    void Hear(double seconds) {
        std::unique_lock lock(_mutex);
        const std::size_t from = _heard.size();
        _more.wait(lock, [&] { return _rate > 0 && _heard.size() >= from + seconds * _rate * _channels; });
        lock.unlock();
        Wait(seconds);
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

}  // namespace
}  // namespace engine
