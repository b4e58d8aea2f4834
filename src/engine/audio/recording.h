// What the speakers hear for a while, kept in memory, with clips started at set moments of it. It needs an open
// device and nothing else using it meanwhile; on SDL's "disk" driver with no delay it runs as fast as it can mix.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace engine {

/// Starts a clip, music or effect, once this much has been heard. Cues of one time start from the same sample.
struct Cue {
    double at;
    std::string clip;
};

struct Recording {
    std::vector<float> samples;
    int channels = 2;
    int rate = 0;
};

/// `cues` in order of time. Empty without a device, or if it stops giving sound for a few seconds.
Recording Record(double seconds, std::span<const Cue> cues);

}  // namespace engine
