/*
 * Runs one copy of the game for a stress trial and fails the trial as soon as a command goes
 * wrong. All commands pass through Do, which checks for faults and for the answer. The trial's
 * number seeds the dice, and from these come the clock, the screen size and what Vary sets up.
 * Progress is the stored text of a few records, read by Reopen while the game is shut and compared
 * by Differences.
 */
#include "stress/game.h"

#include <fmt/core.h>

#include "engine/storage/preferences.h"

namespace stress {
namespace {

using playtest::Answer;

constexpr const char* kRecords[] = {
    "DataUser",        "profile_data",    "mission_data",          "DataLevel",
    "Decor.DataDecor", "Pizza.DataPizza", "BurgerGame.DataBurger", "BubbleTeaGame.DataBubbleTea",
};

// A choice listed twice is twice as likely: 540 by 960 comes up in two of four cases. The list
// must not be empty.
template <class T>
T Pick(std::mt19937_64& dice, std::initializer_list<T> choices) {
    return choices.begin()[dice() % choices.size()];
}

playtest::Settings Prepare(playtest::Settings settings, const Trial& trial, std::mt19937_64& dice) {
    // The factor leaves room for 1000 restarts before the seeds run into those of the next trial.
    settings.seed = trial.number * 1000;  // Each restart adds one.
    // Moves the clock on by 0 to 8783 hours, which is just under 366 days.
    settings.now += std::chrono::hours(dice() % (24 * 366));
    settings.options.dataDir = trial.folder;
    settings.options.size = Pick<glm::ivec2>(dice, {{540, 960}, {540, 960}, {1080, 2340}, {1200, 800}});
    return settings;
}

}  // namespace

// Needs an open store, which is why Reopen calls OpenSave first. The texts are kept as stored,
// without decoding.
Progress ReadProgress() {
    Progress progress;
    for (const char* key : kRecords) progress[key] = engine::Preferences::GetString(key);
    return progress;
}

std::vector<std::string> Differences(const Progress& one, const Progress& other) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : one) {
        // `at` throws for an unknown key, so both sides must hold the same keys, as those from
        // ReadProgress do.
        if (other.at(key) != text) keys.push_back(key);
    }
    return keys;
}

// Prepare draws from `_dice`, so that member must be initialised before `_driver`.
Game::Game(const Trial& trial, playtest::Settings settings)
    : _dice(trial.number), _driver(Prepare(std::move(settings), trial, _dice)) {}

Answer Game::Do(const std::string& command) {
    const Answer answer = _driver.Run(command);
    const std::string fault = _driver.phone().events().firstFault().value_or("");
    // A fault is reported before a failed answer, since it may be the cause of the failure.
    Require(fault.empty(), fmt::format("{}: fault: {}", command, fault));
    Require(answer["ok"], fmt::format("{}: {}", command, answer.value("error", "")));
    return answer;
}

Answer Game::Vary() {
    const auto seldom = [this] { return _dice() % 5 == 0; };
    // Braced lists are evaluated from left to right, so the draws have a fixed order. A new entry
    // changes what a given trial number draws after it.
    const Answer services{
        {"available", !seldom()},
        {"fetch", Pick(_dice, {"success", "success", "success", "failure", "throttled", "pending", "canceled"})},
        {"consent", Pick(_dice, {"required", "required", "granted", "granted", "refused", "error"})},
        {"consent_form", !seldom()},
        {"review", Pick(_dice, {"ok", "request_error", "launch_error"})},
        {"fill", !seldom()},
        {"ads_show", !seldom()},
        {"opened_from_notification", seldom()},
        {"remote", {{"ads_interval", Pick(_dice, {0, 20, 90})}, {"time_load_startapp", Pick(_dice, {-1, 2, 10})}}},
    };
    Do("services " + services.dump());
    // One trial in five gets no save from here.
    if (seldom()) return {{"save", "none"}, {"services", services}};

    const int level = Pick(_dice, {1, 2, 3, 4, 5, 30});
    // At level 1 the tutorial is never marked as done; above that it is left undone in one case of
    // five.
    const Answer user{
        {"CompletedTutorial", level > 1 && !seldom()},
        {"Money", Pick(_dice, {0, 700, 5000, 100'000, std::numeric_limits<int>::max()})},
        {"LocaleId", Pick(_dice, {0, 1, 2})},
    };
    Do("record DataUser " + user.dump());
    Do("pref profile_data " + Answer{{"Level", level}}.dump());
    if (level > 1) Do("pref done_ads 0");
    return {{"level", level}, {"save", user}, {"services", services}};
}

// The restart makes the game load what it had saved, so the progress returned has been through the
// store and is not just what was in memory.
Progress Game::Reopen() {
    Do("restart");
    Do("finish");
    Do("quit");
    playtest::Phone& phone = _driver.phone();
    phone.Close();
    phone.OpenSave();
    const Progress progress = ReadProgress();
    phone.Close();
    return progress;
}

void Game::Exercise() {
    // The last "finish" shows that the home screen can still be reached after the random play.
    for (const char* command : {"finish", "tap HomeScreen/liveButton", "wait 1", "finish", "monkey 60", "finish"}) {
        Do(command);
    }
}

}  // namespace stress
