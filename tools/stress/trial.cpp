/*
 * Runs a series of attempts, each in a forked child, with no more than `jobs` at once. The child
 * goes through RunHere, which turns an exception into a failed result and prints it, while the
 * parent reaps children in Collect. Only the exit status comes back: 0 is a pass, kReported a
 * failure already printed, and anything else a death for which Collect must print the line.
 */
#include "stress/trial.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <map>

#include "engine/storage/data_folder.h"

namespace stress {
namespace {

using playtest::Answer;

/// The exit status of a trial that has failed and said why. A sanitizer's is 1.
constexpr int kReported = 3;
/// Real time, after which a trial counts as hung.
constexpr unsigned kLongestSeconds = 3600;

struct Running {
    std::uint64_t number;
    engine::TemporaryFolder folder;
};

void Print(const Answer& result) {
    std::cout << result.dump(-1, ' ', false, Answer::error_handler_t::replace) + '\n' << std::flush;
}

int RunHere(const Running& running, const Attempt& attempt) {
    // Nothing here handles SIGALRM, so by default it kills a hung child, and Collect reports the
    // signal's name.
    alarm(kLongestSeconds);
    Trial trial{running.number, running.folder.path(), {{"trial", running.number}, {"ok", true}}};
    try {
        attempt(trial);
    } catch (const std::exception& error) {
        trial.result.update({{"ok", false}, {"error", error.what()}});
    }
    Print(trial.result);
    return trial.result["ok"] ? 0 : kReported;
}

/// Waits for one of the trials to end, and answers whether it passed.
bool Collect(std::map<pid_t, std::unique_ptr<Running>>& running) {
    int status = 0;
    // With no child left, wait gives -1, which is no key in the map, so the node is empty.
    const auto ended = running.extract(wait(&status));
    Require(!ended.empty(), "A trial was lost");
    if (status != 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == kReported)) {
        const std::string error =
            WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : fmt::format("Exit status {}", WEXITSTATUS(status));
        Print({{"trial", ended.mapped()->number}, {"ok", false}, {"error", error}});
    }
    return status == 0;
}

}  // namespace

int RunSeries(const Series& series, const Attempt& attempt) {
    std::map<pid_t, std::unique_ptr<Running>> running;
    int failed = 0;
    for (std::uint64_t number = series.first; number < series.first + series.count; ++number) {
        if (running.size() == series.jobs) failed += !Collect(running);
        auto next = std::make_unique<Running>(number);
        const pid_t child = fork();
        Require(child >= 0, "Cannot start a trial");
        // std::exit does not destroy locals, so the child leaves the folder alone. The parent's
        // Running owns it until Collect has reaped the child.
        if (child == 0) std::exit(RunHere(*next, attempt));
        running.emplace(child, std::move(next));
    }
    while (!running.empty()) failed += !Collect(running);
    return failed;
}

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

}  // namespace stress
