#pragma once

#include "core/save/data_user.h"
#include "framework/audio/audio_manager.h"

/// Applies the player's music and sound switches at boot, so that nothing is heard before the first settings popup
/// is set up. It comes after the records and the audio manager.
class SavedMutes : public Component {
public:
    void Created() override {
        AudioManager::Instance().SetMuteMusic(!DataUser::Current().HasMusic());
        AudioManager::Instance().SetMuteSound(!DataUser::Current().HasSound());
    }
};
