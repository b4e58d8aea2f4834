#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/base/base64.h"
#include "engine/storage/files.h"
#include "stress/attempts.h"
#include "stress/game.h"

namespace stress {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kLongestLifeMs = 1500;

/// Plays without end, and after each frame that has changed the progress adds it to a file, as a line of JSON, once
/// the game's writer has put it on the disk. Given `lines`, it stops when it has written so many.
[[noreturn]] void PlayAndTell(const Trial& trial, const fs::path& file, std::size_t lines = 0) try {
    std::ofstream diary(file);
    Progress told;
    bool begun = false;
    Game game(trial, {.runFrame = [&](const engine::Action& step) {
                  step();
                  engine::AwaitWrites();
                  if (!begun || ReadProgress() == told) return;
                  told = ReadProgress();
                  diary << json(told) << std::endl;
                  if (--lines == 0) _exit(0);
              }});
    if (game.Vary().contains("level")) game.Reopen();  // The game fills in the rest of a made-up save.
    begun = true;
    for (;;) game.Do("monkey 60");
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(1);
}

std::vector<Progress> ReadDiary(const fs::path& file) {
    std::vector<Progress> entries;
    std::ifstream diary(file);
    for (std::string line; std::getline(diary, line) && !diary.eof();) entries.push_back(json::parse(line));
    return entries;
}

/// Returns as soon as a file is made in the folder, which is how every save begins.
void AwaitWriting(const fs::path& folder) {
    pollfd watch{.fd = inotify_init(), .events = POLLIN};
    inotify_add_watch(watch.fd, folder.c_str(), IN_CREATE);
    poll(&watch, 1, kLongestLifeMs);
}

int StatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool HoldsFileWith(const fs::path& folder, std::string_view ending) {
    return std::ranges::any_of(fs::recursive_directory_iterator(folder),
                               [&](const auto& file) { return file.path().extension() == ending; });
}

/// The kill may have come between a save and the telling of it. A replay shows what that save was.
Progress Foretell(const Trial& trial, std::size_t lines) {
    const engine::TemporaryFolder folder;
    const fs::path diary = folder.path() / "diary";
    const pid_t child = fork();
    if (child == 0) PlayAndTell({trial.number, folder.path()}, diary, lines + 1);
    Require(child > 0 && StatusOf(child) == 0, "The replay failed");
    return ReadDiary(diary).back();
}

/// One frame can save a record twice, as when an outfit is unlocked and then put on. A kill between the two leaves
/// each of the record's values as it was before that frame or after it.
bool LiesBetween(const std::string& before, const std::string& found, const std::string& after) {
    const auto values = [](const std::string& record) {
        return json::parse(record.starts_with('{') ? record : engine::DecodeBase64(record)).flatten();
    };
    const json old = values(before), now = values(found), next = values(after);
    return std::ranges::all_of(old.get<json::object_t>(), [&](const auto& entry) {
        const auto& [path, value] = entry;
        return now.value(path, json()) == value || now.value(path, json()) == next.value(path, json());
    });
}

}  // namespace

void Kill(Trial& trial) {
    std::mt19937_64 dice(trial.number);
    const fs::path diary = trial.folder / "diary";
    const pid_t child = fork();
    if (child == 0) PlayAndTell(trial, diary);
    Require(child > 0, "Cannot start the game");

    std::this_thread::sleep_for(std::chrono::milliseconds(dice() % kLongestLifeMs));
    if (trial.number % 2 == 0) {
        AwaitWriting(trial.folder);
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 1000));
    }
    kill(child, SIGKILL);
    const int status = StatusOf(child);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The game broke before it was killed");

    const std::vector<Progress> saves = ReadDiary(diary);
    trial.result.update({{"saves", saves.size()}, {"while_writing", HoldsFileWith(trial.folder, ".tmp")}});
    Game game(trial);
    const Progress found = game.Reopen();
    Require(!game.Said("damaged"), "A file was left damaged");
    if (saves.empty() || found == saves.back()) return;

    const Progress next = Foretell(trial, saves.size());
    for (const std::string& key : Differences(found, saves.back())) {
        if (saves.back().at(key).empty()) continue;  // It had yet to be saved for the first time.
        Require(found.at(key) == next.at(key) || LiesBetween(saves.back().at(key), found.at(key), next.at(key)),
                fmt::format("{} was {}, and is {}", key, saves.back().at(key), found.at(key)));
    }
}

}  // namespace stress
