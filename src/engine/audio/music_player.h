// The music, streamed from its file as the audio thread asks for it. A track starts, stops and changes level over a
// few milliseconds, and one that gives way to the next fades out under its start.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class MusicPlayer {
public:
    /// The device's format: interleaved floats.
    MusicPlayer(int rate, int channels);
    ~MusicPlayer();

    /// From the beginning, in place of what plays now. False if the file cannot be read.
    bool Play(const std::string& file, float volume, bool loop);
    void SetVolume(float volume);
    void Stop();

    /// On the audio thread: adds the music to what is in `samples`. A held player goes on where it was held.
    void MixInto(std::span<float> samples, bool held);

private:
    struct Track;

    /// Lets go of the tracks that have faded out or ended.
    void Forget();

    int _rate;
    int _channels;
    std::mutex _lock;
    /// The one heard now last, if there is one; before it, those fading out.
    std::vector<std::unique_ptr<Track>> _tracks;
    std::vector<float> _decoded;
};

}  // namespace engine
