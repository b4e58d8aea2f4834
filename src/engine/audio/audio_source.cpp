/*
 * Starts and stops one device voice at a time, and reckons by the clock when it ends. `Play`
 * either begins at once or leaves a start time, which `Animate` compares with the clock until it
 * is due. Volume and mute reach the device as a single gain, so either can change while the voice
 * sounds.
 */
#include "engine/audio/audio_source.h"

#include <fmt/core.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/journal.h"
#include "engine/base/time.h"

namespace engine {
namespace {

// Each file is opened once and its length kept by path; one that fails to open throws before
// anything is kept.
float LengthOf(std::string_view clip) {
    static std::map<std::string, float, std::less<>> lengths;
    if (const auto known = lengths.find(clip); known != lengths.end()) return known->second;

    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> file(
        stb_vorbis_open_filename(assets::Path(clip).c_str(), nullptr, nullptr), stb_vorbis_close);
    if (!file) throw AssetError(fmt::format("{} is not an Ogg Vorbis file", clip));
    return lengths[std::string(clip)] = stb_vorbis_stream_length_in_seconds(file.get());
}

}  // namespace

void AudioSource::SetClip(std::string_view path) {
    Stop();
    // If this throws, the source is stopped but keeps its old clip and length.
    _length = path.empty() ? 0 : LengthOf(path);
    _clip = path;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    AudioDevice::SetVolume(_voice, gain());
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    AudioDevice::SetVolume(_voice, gain());
}

void AudioSource::Play(float delay) {
    Stop();
    if (_clip.empty() || !live()) return;
    if (delay > 0) {
        _beginsAt = Time::unscaled() + delay;
    } else {
        Begin();
    }
}

void AudioSource::Stop() {
    _beginsAt.reset();
    _endsAt = 0;
    // The empty voice left behind has ticket 0, which the device ignores.
    AudioDevice::Stop(std::exchange(_voice, {}));
}

bool AudioSource::playing() const {
    return _beginsAt || Time::unscaled() < _endsAt;
}

void AudioSource::Animate() {
    if (_beginsAt && Time::unscaled() >= *_beginsAt) Begin();
}

void AudioSource::Begin() {
    _beginsAt.reset();
    // A 2 s clip begun at 10 ends at 12; a loop plays until `Stop`.
    _endsAt = _loop ? std::numeric_limits<double>::infinity() : Time::unscaled() + _length;
    _voice = AudioDevice::Play(_clip, gain(), _loop);
    if (!_muted) journal::Record(IsMusic(_clip) ? "music" : "sound", std::filesystem::path(_clip).stem().string());
}

}  // namespace engine
