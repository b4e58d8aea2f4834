// The game as the trials handle it.
#pragma once

#include <map>

#include "stress/trial.h"

namespace stress {

/// What a player would miss: the text of each save record, by its key.
using Progress = std::map<std::string, std::string>;

/// The save must be open.
Progress ReadProgress();
/// The keys of the records that differ.
std::vector<std::string> Differences(const Progress& one, const Progress& other);

class Game {
public:
    /// On the trial's folder, with a seed, a date and a window shape that follow from its number.
    explicit Game(const Trial& trial, playtest::Settings settings = {});

    /// Runs a playtest command. Throws if it fails, or if there has been a fault.
    playtest::Answer Do(const std::string& command);
    /// Whether a line with this text has been logged.
    bool Said(std::string_view text) { return _driver.phone().events().Count("log", text) > 0; }

    /// Starts from one of many saves, with the outside services in one of many moods. Answers which.
    playtest::Answer Vary();
    /// Boots, goes to the home screen and quits: what is saved then is what the game has understood.
    Progress Reopen();
    /// Shows that the game is playable: a whole run from the home screen, a spell of the monkey, and home again.
    void Exercise();

private:
    std::mt19937_64 _dice;
    playtest::Driver _driver;
};

}  // namespace stress
