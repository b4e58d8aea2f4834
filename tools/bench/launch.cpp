/*
 * Times how long a program takes to report its first frame: it is spawned with its standard error
 * on a pipe, and the pipe is read until the awaited phrase turns up. The child is then told to
 * stop and is reaped, and reaping also yields its peak memory.
 */
#include "launch.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "measure.h"

namespace bench {
namespace {

double Megabytes(const rusage& usage) {
    // Linux gives `ru_maxrss` in kilobytes, so 204800 becomes 200.
    return usage.ru_maxrss / 1024.0;
}

/// With its standard error going to `errors`.
pid_t Spawn(std::vector<std::string>& words, int errors) {
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").replace_filename(words.front());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    pid_t child = 0;
    // Errors come back as the return value, not in `errno`.
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("Cannot start " + program.string());
    return child;
}

bool ReadUntil(int input, std::string_view phrase) {
    std::string said;
    std::array<char, 4096> block;
    // The whole text is kept and searched, so a phrase split between two reads is still found.
    while (said.find(phrase) == std::string::npos) {
        const ssize_t count = read(input, block.data(), block.size());
        if (count <= 0) return false;
        said.append(block.data(), count);
    }
    return true;
}

}  // namespace

Launch TimeLaunch(std::vector<std::string> words) {
    if (WindowOptions().hidden) setenv("SDL_VIDEODRIVER", "offscreen", false);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");

    const Stopwatch watch;
    const pid_t child = Spawn(words, ends[1]);
    // The child now holds the write end. Were this copy left open, a child that died early would
    // never bring the pipe to its end, and the read would block for good.
    close(ends[1]);
    const bool shown = ReadUntil(ends[0], "The first frame is shown");
    const double firstFrameMs = watch.ms();

    kill(child, SIGTERM);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    close(ends[0]);
    if (!shown) throw std::runtime_error(words.front() + " ended without showing a frame");
    return {firstFrameMs, Megabytes(usage)};
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Megabytes(usage);
}

}  // namespace bench
