/*
 * Records a list of timed sound cues for each case and prints the loudness of the result. SDL is
 * pointed at its disk driver, writing to `/dev/null` without delay, before the first device is
 * opened. Each case then opens a device of its own, is recorded while that device is alive, and is
 * measured from the returned samples.
 */
#include "sound.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/loudness.h"
#include "engine/audio/recording.h"

namespace bench {
namespace {

using engine::Cue;

struct Moment {
    std::string name;
    double seconds;
    std::vector<Cue> cues;
};

std::string Music(std::string_view name) {
    return fmt::format("audio/music/{}.ogg", name);
}

/// `count` copies of an effect at one time, as the pearls of one pick can land.
void Together(std::vector<Cue>& cues, double at, std::string_view effect, int count = 1) {
    for (int copy = 0; copy < count; ++copy) cues.push_back({at, fmt::format("audio/sounds/{}.ogg", effect)});
}

std::vector<Moment> Moments() {
    Moment pearls{"drop_straw", 9, {{0, Music("bgm_3")}}};
    // Five copies at each of four times, so 20 effects lie over the music.
    for (const double at : {1.0, 3.0, 5.0, 7.0}) Together(pearls.cues, at, "drop_straw", 5);

    Moment complete{"complete", 5, {{0, Music("bgm_3")}}};
    Together(complete.cues, 1, "click");
    Together(complete.cues, 1, "complete");
    Together(complete.cues, 1, "collect_dollar", 2);
    Together(complete.cues, 1.5, "collect_dollar");

    Moment stream{"stream", 6, {{0, Music("bgm_4")}}};
    // With the two copies added below, six effects start together at 1.
    for (const char* effect : {"eating", "special", "comment", "buying"}) Together(stream.cues, 1, effect);
    Together(stream.cues, 1, "collect_dollar", 2);
    Together(stream.cues, 1.8, "comment");
    Together(stream.cues, 2.5, "eating");
    Together(stream.cues, 2.5, "collect_dollar");

    std::vector<Moment> moments{pearls, complete, stream};
    // Each track once round, alone.
    for (const auto& [track, seconds] :
         {std::pair{"bgm", 60.0}, {"bgm_1", 40.0}, {"bgm_2", 51.4}, {"bgm_3", 45.7}, {"bgm_4", 45.0}}) {
        moments.push_back({track, seconds, {{0, Music(track)}}});
    }
    return moments;
}

/// SDL's disk driver says on the terminal, each time it opens, that it is in use.
std::unique_ptr<engine::AudioDevice> OpenQuietly() {
    // Keeps a second descriptor for the real standard error, since `dup2` below closes the number
    // it overwrites. It is put back as soon as the device is open.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    auto device = std::make_unique<engine::AudioDevice>();
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

void RunSound() {
    // The mix goes nowhere, as fast as it can be made.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // The final 1 overwrites whatever the environment already holds.
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    for (const Moment& moment : Moments()) {
        // Held to the end of the round, as the recording needs an open device; the next moment
        // starts with a new one.
        const auto device = OpenQuietly();
        const engine::Recording heard = engine::Record(moment.seconds, moment.cues);
        if (heard.samples.empty()) throw std::runtime_error("No sound device could be opened");
        const engine::Loudness loudness = engine::MeasureLoudness(heard.samples, heard.channels, heard.rate);
        fmt::print(R"({{"case": "{}", "peak_dbfs": {:.2f}, "true_peak_dbtp": {:.2f}, "lufs": {:.1f}}})"
                   "\n",
                   moment.name, loudness.peakDbfs, loudness.truePeakDbtp, loudness.lufs);
    }
}

}  // namespace bench
