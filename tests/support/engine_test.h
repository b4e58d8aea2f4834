// A fixture with a running engine and an empty scene, on a clock that the test owns. Any fault fails the test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

/// Collects the console while it lives, and fails the test for each fault that was not taken.
class ConsoleRecorder {
public:
    ConsoleRecorder();
    ~ConsoleRecorder();

    bool Logged(std::string_view text) const;
    std::vector<std::string> TakeFaults();

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _faults;
    engine::console::Sink _sink;
};

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();

    static engine::Node& root() { return engine::scene::Root(); }
    void Frames(int count = 1);
    void Wait(double seconds);
    /// Shuts the engine down and starts a new one.
    void Restart();

    ConsoleRecorder log;
    std::optional<engine::Engine> engine;
};
