/*
 * Streams music from Ogg Vorbis files, decoding it as the mixer asks for it. `Play` and `Stop`
 * change the list of tracks while `MixInto` reads it on the audio thread, so both hold `_lock`. A
 * track that is replaced stays in the list and fades out under the new one. Mixing only marks a
 * track as over; the next `Play` or `Stop` takes it out and closes it.
 */
#include "engine/audio/music_player.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/audio/ramp.h"

namespace engine {
namespace {

constexpr int kDecodeFrames = 1024;

}  // namespace

struct MusicPlayer::Track {
    Track(stb_vorbis* opened, int rate, int channels, bool repeat)
        : file(opened, stb_vorbis_close), loop(repeat), ramp(rate) {
        const stb_vorbis_info info = stb_vorbis_get_info(file.get());
        fileChannels = info.channels;
        // The device need not have opened in the file's format.
        if (static_cast<int>(info.sample_rate) != rate || info.channels != channels) {
            // A 48000 Hz file on a 44100 Hz device goes through here, as does a mono file on a
            // stereo one.
            convert.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels),
                                             static_cast<int>(info.sample_rate), AUDIO_F32SYS,
                                             static_cast<Uint8>(channels), rate));
            decoded.resize(static_cast<std::size_t>(kDecodeFrames) * info.channels);
        }
    }

    /// Up to `frames` frames in the device's format; fewer only at the end of a track that does not loop.
    int Read(float* out, int frames, int channels) {
        int got = 0;
        bool rewound = false;
        // A loop is joined within one buffer: with 1024 frames asked for and 300 left in the file,
        // the other 724 come from its beginning.
        while (got < frames) {
            const int read = convert ? Converted(out + got * channels, frames - got, channels)
                                     : stb_vorbis_get_samples_float_interleaved(
                                           file.get(), channels, out + got * channels, (frames - got) * channels);
            if (read > 0) {
                got += read, rewound = false;
                continue;
            }
            // A file with nothing in it would go round for ever.
            if (!loop || rewound || !stb_vorbis_seek_start(file.get())) break;
            // Any frame read clears this, so only two empty reads in a row end a loop.
            rewound = true;
        }
        return got;
    }

    /// Through the converter: what it has ready, after feeding it a piece of the file if it has nothing.
    int Converted(float* out, int frames, int channels) {
        const int bytes = frames * channels * static_cast<int>(sizeof(float));
        for (;;) {
            const int ready = SDL_AudioStreamGet(convert.get(), out, bytes);
            // The converter counts in bytes: 4096 of them in stereo are 4096 / (2 * 4) = 512
            // frames. An error is negative and counts as no frames.
            if (ready != 0) return std::max(ready, 0) / (channels * static_cast<int>(sizeof(float)));
            const int read = stb_vorbis_get_samples_float_interleaved(file.get(), fileChannels, decoded.data(),
                                                                      static_cast<int>(decoded.size()));
            if (read == 0) return 0;
            SDL_AudioStreamPut(convert.get(), decoded.data(), read * fileChannels * static_cast<int>(sizeof(float)));
        }
    }

    std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> file;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> convert{nullptr, SDL_FreeAudioStream};
    std::vector<float> decoded;
    int fileChannels = 2;
    bool loop;
    Ramp ramp;
    // Set once the track is stopped, and never taken back: its ramp is on the way to 0.
    bool leaving = false;
    /// Faded out, or at the end of a track that does not loop.
    bool over = false;
};

MusicPlayer::MusicPlayer(int rate, int channels)
    : _rate(rate), _channels(channels), _decoded(static_cast<std::size_t>(4 * kDecodeFrames) * channels) {}

MusicPlayer::~MusicPlayer() = default;

// The file is opened before the lock is taken, so mixing does not wait for the disk. If it cannot
// be opened, the old track is stopped all the same.
bool MusicPlayer::Play(const std::string& file, float volume, bool loop) {
    stb_vorbis* opened = stb_vorbis_open_filename(file.c_str(), nullptr, nullptr);
    auto track = opened ? std::make_unique<Track>(opened, _rate, _channels, loop) : nullptr;
    if (track) track->ramp.Aim(volume);
    Stop();
    const std::scoped_lock lock(_lock);
    if (track) _tracks.push_back(std::move(track));
    return opened != nullptr;
}

void MusicPlayer::SetVolume(float volume) {
    const std::scoped_lock lock(_lock);
    // Only the last track can be one that is not leaving. Once that has ended and been removed,
    // the last may be an older one still fading, which must not be turned up again.
    if (!_tracks.empty() && !_tracks.back()->leaving) _tracks.back()->ramp.Aim(volume);
}

void MusicPlayer::Stop() {
    // This takes the lock itself, so it comes before the lock below.
    Forget();
    const std::scoped_lock lock(_lock);
    if (_tracks.empty()) return;
    _tracks.back()->leaving = true;
    _tracks.back()->ramp.Aim(0);
}

void MusicPlayer::Forget() {
    std::vector<std::unique_ptr<Track>> over;
    {
        const std::scoped_lock lock(_lock);
        // Stable, so that the newest track stays last, where `Stop` and `SetVolume` look for it.
        const auto first =
            std::stable_partition(_tracks.begin(), _tracks.end(), [](auto& track) { return !track->over; });
        over.assign(std::make_move_iterator(first), std::make_move_iterator(_tracks.end()));
        _tracks.erase(first, _tracks.end());
    }
    // Closed here, outside the lock, so that the audio thread need not wait for it.
}

void MusicPlayer::MixInto(std::span<float> samples, bool held) {
    const std::scoped_lock lock(_lock);
    // Nothing is read while held, so each track goes on from the same place afterwards.
    if (held) return;
    const auto frames = static_cast<int>(samples.size()) / _channels;
    if (_decoded.size() < samples.size()) _decoded.resize(samples.size());
    for (const auto& track : _tracks) {
        // Checked before reading, so the buffer in which the fade reaches its end is still mixed.
        if (track->leaving && track->ramp.settled()) track->over = true;
        if (track->over) continue;
        const int read = track->Read(_decoded.data(), frames, _channels);
        for (std::size_t at = 0; at < static_cast<std::size_t>(read) * _channels; at += _channels) {
            // One step for each frame, not each sample, so that all channels of a frame get the
            // same level.
            const float level = track->ramp.Next();
            for (int channel = 0; channel < _channels; ++channel) {
                samples[at + channel] += level * _decoded[at + channel];
            }
        }
        if (read < frames) track->over = true;
    }
}

}  // namespace engine
