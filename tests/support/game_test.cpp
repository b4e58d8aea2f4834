/*
 * Passes a test's commands to the playtest driver and turns a script's failure into an exception.
 */
#include "support/game_test.h"

#include <sstream>

#include "playtest/selector.h"

playtest::Answer GameTest::Play(const std::string& script) {
    playtest::Answer last;
    std::istringstream lines(script);
    // Each answer overwrites `last`, so the final one remains.
    const auto failure = driver.RunScript(lines, PLAY_SCRIPTS "/(test)", [&](const auto& answer) { last = answer; });
    if (failure) throw std::runtime_error(*failure);
    return last;
}

std::string GameTest::ErrorOf(const std::string& command) {
    return driver.Run(command).value("error", "");
}

void GameTest::Stage(engine::scene::Builder build) {
    // Set before the restart, so that the new boot finds it.
    driver.phone().settings().stage = std::move(build);
    Restart();
}

engine::Node& GameTest::Find(const std::string& selector) {
    driver.phone().EnsureRunning();
    return playtest::Selector(selector).Get();
}
