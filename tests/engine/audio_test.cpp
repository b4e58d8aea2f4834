#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/base/assets.h"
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

}  // namespace
}  // namespace engine
