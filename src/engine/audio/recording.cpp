#include "engine/audio/recording.h"

#include <condition_variable>
#include <mutex>

#include "engine/audio/audio_device.h"

namespace engine {

// The cues are given from the audio thread, between two buffers, so that those of one time are all mixed from the
// start of the next one.
Recording Record(double seconds, std::span<const Cue> cues) {
    std::mutex mutex;
    std::condition_variable done;
    Recording heard;
    std::size_t next = 0;
    bool full = false;
    const bool listening = AudioDevice::Listen([&](std::span<const float> samples, int channels, int rate) {
        const std::scoped_lock lock(mutex);
        if (full) return;
        heard.channels = channels, heard.rate = rate;
        heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
        const double now = static_cast<double>(heard.samples.size()) / channels / rate;
        for (; next < cues.size() && cues[next].at <= now; ++next) {
            AudioDevice::Play(cues[next].clip, 1, IsMusic(cues[next].clip));
        }
        full = now >= seconds;
        if (full) done.notify_one();
    });
    if (!listening) return {};
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return full; });
    lock.unlock();
    AudioDevice::Listen({});
    return heard;
}

}  // namespace engine
