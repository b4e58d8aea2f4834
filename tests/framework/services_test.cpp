/*
 * Checks audio, vibration, network watching, the device id and two node helpers by their
 * observable effects. Every test gets an app booted by the fixture, acts on a service, lets time
 * or frames pass where the effect is delayed, and then reads recorded events, preferences,
 * channels or nodes. Taking events also clears them, so an expectation sees only what has happened
 * since the previous take.
 */
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_manager.h"
#include "framework/device_info.h"
#include "framework/extensions/mono_behavior_extension.h"
#include "framework/extensions/tranform_extension.h"
#include "framework/internet_checker.h"
#include "framework/vibration_manager.h"
#include "platform/desktop/desktop_network.h"
#include "support/core_test.h"

using namespace Framework;

namespace {

struct FrameworkTest : CoreTest {
    FrameworkTest() { Boot(); }
    static AudioManager& audio() { return AudioManager::Instance(); }
};

TEST_F(FrameworkTest, EveryKeyPlaysAClipOfItsOwn) {
    // Counting begins at 1, so the enum value 0 is not expected to have a clip. A new sound must
    // lie at or below drop_straw to be covered.
    for (int key = 1; key <= static_cast<int>(ESound::drop_straw); ++key) {
        audio().PlaySound(static_cast<ESound>(key));
        EXPECT_EQ(events.Take("sound"), std::vector{std::string(NameOf(static_cast<ESound>(key)))});
    }
    for (int key = 1; key <= static_cast<int>(EMusic::bgm_4); ++key) audio().SwitchMusic(static_cast<EMusic>(key));
    EXPECT_EQ(events.Take("music").size(), 5);
}

TEST_F(FrameworkTest, ChannelsAreBusyUntilTheirSoundEnds) {
    // The waits below bracket this sound's end: it must still play at 0.9 + 1.5 = 2.4 seconds and
    // be over at 2.6, which agrees with its 0.5 and 2 adding up to 2.5.
    SoundChannel& clock = audio().PlaySound(ESound::clock, 1, 0.5f, true, true, 2);
    SoundChannel& click = audio().PlaySound(ESound::click, 1, 1);
    Wait(0.9);
    EXPECT_TRUE(click.IsPlay);
    Wait(1.5);
    // Addresses are compared because the finished click's channel must be reused, not merely
    // replaced by an equal one.
    EXPECT_EQ(&audio().PlaySound(ESound::eating), &click);
    SoundChannel& second = audio().PlaySound(ESound::eating);
    // One stop must reach both channels that play this sound, and leave the clock alone.
    audio().StopSound(ESound::eating);
    EXPECT_FALSE(click.IsPlay || second.IsPlay);
    EXPECT_TRUE(clock.IsPlay);
    Wait(0.2);
    EXPECT_FALSE(clock.IsPlay);
}

TEST_F(FrameworkTest, MutingHoldsForLaterChannelsAndStopsNothing) {
    // Muting comes before the channel exists, so the channel has to pick up the setting when it is
    // made.
    audio().SetMuteMusic(true);
    MusicChannel& music = audio().PlayMusic(EMusic::bgm, 1);
    EXPECT_TRUE(music.IsMute());
    audio().SetMuteMusic(false);
    EXPECT_TRUE(!music.IsMute() && music.Source->playing());
}

TEST_F(FrameworkTest, HapticsFollowTheSwitchWhereverItIsKept) {
    VibrationManager& vibration = VibrationManager::Instance();
    // False must come first: once the second round has stored the key, the check for its absence
    // could not hold. The second round also begins switched on, although the first ended switched
    // off, so the two stores do not share a value.
    for (const bool inPreference : {false, true}) {
        vibration.IsPreferenceSave = inPreference;
        vibration.Haptic(VibrationManager::EHapticType::LightImpact);
        vibration.SetVibrationOn(false);
        vibration.Haptic(VibrationManager::EHapticType::HeavyImpact);
        EXPECT_EQ(events.Take("haptic"), std::vector<std::string>{"LightImpact"});
        EXPECT_EQ(Preferences::Has("VibrationManager"), inPreference);
    }
}

TEST_F(FrameworkTest, TheNetworkIsAnnouncedOncePerChange) {
    std::vector<bool> heard;
    InternetChecker::OnStatusChanged.Subscribe(root(), [&](bool online) { heard.push_back(online); });
    for (const bool on : {false, true}) {
        static_cast<platform::desktop::DesktopNetwork&>(platform::network()).Switch(on);
        // Three seconds give the checker time to notice the switch, and also to repeat itself,
        // which would add an extra entry to the list.
        Wait(3);
    }
    EXPECT_EQ(heard, (std::vector{false, true}));
}

TEST_F(FrameworkTest, AStoredDeviceIdWins) {
    Preferences::SetString("didu", "older");
    EXPECT_EQ(DeviceInfo::GetUDID(), "older");
}

TEST_F(FrameworkTest, ChildrenAreDestroyedButForTheExceptions) {
    Node& parent = root().AddChild("parent");
    for (const char* name : {"a", "keepMe", "b"}) parent.AddChild(name);
    parent.Find("b").Add<AudioSource>();
    // One child is left out by its component and one by its name: "b" carries an AudioSource,
    // "keepMe" contains "KEEP" when case is ignored, and only "a" goes.
    TranformExtension::DestroyAllChildren<AudioSource>(parent, "KEEP", EStringMatchType::Contains_IgnoreCase);
    Frames();
    EXPECT_EQ(parent.children().size(), 2);
}

TEST_F(FrameworkTest, ADelayedCallNeedsItsComponentToStayActive) {
    auto& self = root().AddChild("self").Add<Component>();
    int calls = 0;
    // The amounts 1, 10 and 100 show in the sum which calls ran. At 1.5 seconds the first two have
    // run, the third is due at 2, and deactivating the node before then leaves 11.
    MonoBehaviorExtension::InvokeDelayFrame(self, 0, [&] { calls += 1; });
    MonoBehaviorExtension::InvokeDelay(self, 1, [&] { calls += 10; });
    MonoBehaviorExtension::InvokeDelayRealtime(self, 2, [&] { calls += 100; });
    Wait(1.5);
    self.node().SetActive(false);
    Wait(1);
    EXPECT_EQ(calls, 11);
}

}  // namespace
