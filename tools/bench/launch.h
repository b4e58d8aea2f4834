// Starts a program that opens a window, as a player would, and times it until it says that its first frame is shown.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Launch {
    double firstFrameMs = 0;
    double peakMb = 0;
};

/// The first word names a program beside this one. Throws if it ends without having shown a frame.
Launch TimeLaunch(std::vector<std::string> words);

/// Of this process so far.
double PeakMb();

}  // namespace bench
