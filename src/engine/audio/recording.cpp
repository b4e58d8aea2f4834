#include "engine/audio/recording.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

/// How long the device may give nothing before the recording is given up.
constexpr auto kPatience = std::chrono::seconds(5);

}  // namespace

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
        done.notify_one();
    });
    if (!listening) return {};
    std::unique_lock lock(mutex);
    for (std::size_t before = 0; !full; before = heard.samples.size()) {
        if (!done.wait_for(lock, kPatience, [&] { return full || heard.samples.size() > before; })) break;
    }
    lock.unlock();
    AudioDevice::Listen({});
    // The listener has gone, so what it heard is ours alone.
    if (!full) heard.samples.clear();
    return heard;
}

}  // namespace engine
