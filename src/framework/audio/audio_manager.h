// Sound effects and music by key. Channels are made as they are needed and used again once they are idle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/pool/object_pool.h"
#include "framework/audio/audio_channel.h"

namespace Framework {

class AudioManager : public Component {
public:
    // Set by the scene. A clip is an asset's path; a key that no clip is named after plays silence.
    std::vector<std::string> _musicClipList;
    std::vector<std::string> _soundClipList;
    Template _musicChannelPrefab;
    Template _soundChannelPrefab;

    static AudioManager& Instance();

    /// With `isSetTimeStop`, a loop stops itself `timeStop` seconds after its delay.
    SoundChannel& PlaySound(ESound soundKey, float volume = 1, float delay = 0, bool isLoop = false,
                            bool isSetTimeStop = false, float timeStop = 0);
    void StopSound(ESound soundKey);
    void StopAllSound();
    /// Also true for a channel that has played the key and is idle now.
    bool IsSoundPlaying(ESound soundKey) const;

    MusicChannel& PlayMusic(EMusic musicKey, float volume);
    void StopMusic(EMusic musicKey);
    void StopAllMusic();
    /// What a screen does when it is shown: its track alone, from the beginning.
    void SwitchMusic(EMusic musicKey);

    bool IsMuteMusic() const { return _music.muted; }
    bool IsMuteSound() const { return _sound.muted; }
    void SetMuteMusic(bool mute);
    void SetMuteSound(bool mute);

    void Created() override;

private:
    template <class Channel>
    struct Channels {
        void Open(const Template& prefab, Node& parent);
        Channel& TakeFree();
        void SetMuted(bool mute);

        std::vector<Ref<Channel>> all;
        std::optional<ObjectPool<Ref<Channel>>> pool;
        bool muted = false;
    };

    static inline Ref<AudioManager> _instance;
    Channels<MusicChannel> _music;
    Channels<SoundChannel> _sound;
};

namespace AudioHelper {

void PlayRandomSound(const std::vector<ESound>& sounds);
void PlaySoundIfNotPlaying(ESound soundKey);

}  // namespace AudioHelper
}  // namespace Framework

using Framework::AudioManager;
using Framework::EMusic;
using Framework::ESound;
