#include "core/save/data_user.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "scenes/common/settings_popup.h"
#include "support/core_test.h"

namespace {

using SettingsTest = CoreTest;

TEST_F(SettingsTest, SavedSwitchesHoldBeforeAnyPopupIsSetUp) {
    Boot();
    DataUser::Current().SetMusic(false);
    DataUser::Current().SetSound(false);
    Restart();
    Boot();
    EXPECT_TRUE(AudioManager::Instance().IsMuteMusic());
    EXPECT_TRUE(AudioManager::Instance().IsMuteSound());
}

TEST_F(SettingsTest, SwitchesCanLiveInPreferencesOfTheirOwn) {
    Boot();
    Preferences::SetInt("IsSoundOn", 0);
    Ref<PopupSetting> settings;
    Enter([&](Node&, scenes::Interface& ui) {
        settings = scenes::AddSettingsPopup(ui);
        settings->_isOnlyOnLocal = true;
    });
    EXPECT_TRUE(AudioManager::Instance().IsMuteSound());
    EXPECT_FALSE(AudioManager::Instance().IsMuteMusic());

    settings->_music.button->onClick.Raise();
    EXPECT_TRUE(AudioManager::Instance().IsMuteMusic());
    EXPECT_EQ(Preferences::GetInt("IsMusicOn", 1), 0);
    EXPECT_TRUE(DataUser::Current().HasMusic());
}

}  // namespace
