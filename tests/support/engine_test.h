// A fixture with a running engine, a fresh data folder, the desktop platform and an empty scene, on a clock that the
// test owns. Any fault fails the test.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/journal.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"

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

/// Collects the journal while it lives.
class JournalRecorder {
public:
    JournalRecorder();

    /// The names recorded under `kind` since the last call for it, in order.
    std::vector<std::string> Take(const std::string& kind);

private:
    std::mutex _mutex;
    std::map<std::string, std::vector<std::string>> _names;
    engine::journal::Listener _listener;
};

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();

    static engine::Node& root() { return engine::scene::Root(); }
    void Frames(int count = 1);
    void Wait(double seconds);
    /// Shuts the engine down and starts a new one on the same data folder. `services` is JSON that is laid over the
    /// shipped services file.
    void Restart(std::string_view services = "{}");

    ConsoleRecorder log;
    JournalRecorder events;
    engine::TemporaryFolder folder;
    engine::DataFolder dataFolder{folder.path()};
    std::optional<engine::Engine> engine;
};
