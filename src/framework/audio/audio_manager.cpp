/*
 * Plays sounds and music by key: a request takes a channel, looks up the clip whose file name
 * matches the key, and starts it there. Sounds and music each have their own channels, pool and
 * mute state. `Created` opens both pools, so it must run before the first request. A channel stays
 * listed once it is idle, and a request searches that list before it turns to the pool.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "engine/scene/scene.h"

namespace Framework {
namespace {

std::string FindClip(const std::vector<std::string>& clips, std::string_view name) {
    const auto clip = std::ranges::find_if(clips, [name](std::string_view path) {
        // Without a slash, `rfind` gives `npos` and adding 1 wraps it to 0, so nothing is cut.
        // `audio/bgm_1.ogg` is compared as `bgm_1`.
        path.remove_prefix(path.rfind('/') + 1);
        return path.substr(0, path.rfind('.')) == name;
    });
    return clip == clips.end() ? "" : *clip;
}

}  // namespace

template <class Channel>
void AudioManager::Channels<Channel>::Open(const Template& prefab, Node& parent) {
    pool.emplace(typename ObjectPool<Ref<Channel>>::Options{
        .create = [&] { return prefab.Instantiate(parent).Get<Channel>(); },
        .onTake =
            [this](Ref<Channel>& channel) {
                channel->node().SetActive(true);
                // `SetMuted` reaches only the channels already listed, so a new one has to pick up
                // the current state here.
                channel->SetMute(muted);
                all.push_back(channel);
            },
        .maxIdle = 20,
    });
}

template <class Channel>
Channel& AudioManager::Channels<Channel>::TakeFree() {
    const auto idle = std::ranges::find_if(all, [](const auto& channel) { return !channel->IsPlay; });
    // `Take` runs `onTake`, which lists the new channel, so later searches can find it.
    return idle != all.end() ? **idle : *pool->Take();
}

template <class Channel>
void AudioManager::Channels<Channel>::SetMuted(bool mute) {
    // `exchange` stores the new state and returns the old one, so a repeated call touches no
    // channel.
    if (std::exchange(muted, mute) == mute) return;
    for (const auto& channel : all) channel->SetMute(mute);
}

AudioManager& AudioManager::Instance() {
    // A manager placed in the scene is preferred, as it carries the clip lists and prefabs set
    // there.
    if (!_instance) _instance = scene::FindFirst<AudioManager>();
    if (!_instance) _instance = scene::Root().AddChild("AudioManager").Add<AudioManager>();
    return *_instance;
}

void AudioManager::Created() {
    _instance = this;
    _music.Open(_musicChannelPrefab, node());
    _sound.Open(_soundChannelPrefab, node());
}

SoundChannel& AudioManager::PlaySound(ESound soundKey, float volume, float delay, bool isLoop, bool isSetTimeStop,
                                      float timeStop) {
    SoundChannel& channel = _sound.TakeFree();
    const std::string clip = FindClip(_soundClipList, NameOf(soundKey));
    if (isLoop) {
        channel.PlayLoop(soundKey, clip, volume, delay, isSetTimeStop, timeStop);
    } else {
        channel.Play(soundKey, clip, volume, delay);
    }
    return channel;
}

void AudioManager::StopSound(ESound soundKey) {
    for (const auto& channel : _sound.all) {
        // Overlapping plays of one key sit on separate channels, so the search does not end at the
        // first match.
        if (channel->SoundKey == soundKey) channel->Stop();
    }
}

void AudioManager::StopAllSound() {
    for (const auto& channel : _sound.all) channel->Stop();
}

bool AudioManager::IsSoundPlaying(ESound soundKey) const {
    return std::ranges::any_of(_sound.all, [=](const auto& channel) { return channel->SoundKey == soundKey; });
}

MusicChannel& AudioManager::PlayMusic(EMusic musicKey, float volume) {
    MusicChannel& channel = _music.TakeFree();
    channel.Play(musicKey, FindClip(_musicClipList, NameOf(musicKey)), volume);
    return channel;
}

void AudioManager::StopMusic(EMusic musicKey) {
    const auto first = std::ranges::find(_music.all, musicKey, [](const auto& channel) { return channel->MusicKey; });
    if (first != _music.all.end()) (*first)->Stop();
}

void AudioManager::StopAllMusic() {
    for (const auto& channel : _music.all) channel->Stop();
}

void AudioManager::SwitchMusic(EMusic musicKey) {
    // Stopping first frees the channels, so the new track reuses the first one listed, if there is
    // one, instead of taking another from the pool.
    StopAllMusic();
    PlayMusic(musicKey, 1);
}

void AudioManager::SetMuteMusic(bool mute) {
    _music.SetMuted(mute);
}

void AudioManager::SetMuteSound(bool mute) {
    _sound.SetMuted(mute);
}

void AudioHelper::PlayRandomSound(const std::vector<ESound>& sounds) {
    AudioManager::Instance().PlaySound(Random::Pick(sounds));
}

void AudioHelper::PlaySoundIfNotPlaying(ESound soundKey) {
    if (!AudioManager::Instance().IsSoundPlaying(soundKey)) AudioManager::Instance().PlaySound(soundKey);
}

}  // namespace Framework
