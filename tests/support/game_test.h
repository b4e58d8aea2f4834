// A fixture with the real game on a fresh data folder, played by the commands of docs/playtest.md. The game boots at
// the first command, so `pref`, `record` and `services` can come before. Any fault fails the test.
#pragma once

#include "playtest/driver.h"
#include "support/engine_test.h"

class GameTest : public testing::Test {
protected:
    /// Runs one command to a line and gives the last answer. The first that fails ends the test.
    playtest::Answer Play(const std::string& script);
    /// Why a command fails; empty if it does not.
    std::string ErrorOf(const std::string& command);

    void Wait(double seconds) { driver.phone().Wait(seconds); }
    /// Quits, and boots on the same data folder.
    void Restart() { Play("restart"); }
    /// Boots into a scene of the test's own, in place of the game's first.
    void Stage(engine::scene::Builder build);
    /// Throws if the selector matches nothing.
    engine::Node& Find(const std::string& selector);

    ConsoleRecorder log;
    JournalRecorder events;
    playtest::Driver driver{{}};
};
