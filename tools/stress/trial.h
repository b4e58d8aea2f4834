// One attempt to break the game, and how many of them are run: each in a process and a data folder of its own.
#pragma once

#include <filesystem>
#include <functional>

#include "playtest/driver.h"

namespace stress {

struct Trial {
    /// Decides all that happens, so that a trial can be run again.
    std::uint64_t number;
    std::filesystem::path folder;
    /// What is printed about it.
    playtest::Answer result;
};

/// Throws if the game breaks.
using Attempt = std::function<void(Trial&)>;

struct Series {
    std::uint64_t first = 1;
    std::uint64_t count = 10;
    unsigned jobs = 1;
};

/// Prints a line of JSON for each trial, and answers how many failed.
int RunSeries(const Series& series, const Attempt& attempt);

void Require(bool holds, const std::string& complaint);

}  // namespace stress
