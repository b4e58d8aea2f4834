/*
 * Runs an engine with a fixed seed and date frame by frame, and records what it writes to the
 * console and the journal. Restart replaces the engine, and the recorders turn its output into
 * lists that tests can question.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/services.h"

using namespace engine;

ConsoleRecorder::ConsoleRecorder()
    : _sink([this](console::Level level, std::string_view text) {
          (level == console::Level::Fault ? _faults : _lines).emplace_back(text);
      }) {}

// Any fault that the test has not collected with TakeFaults fails it here.
ConsoleRecorder::~ConsoleRecorder() {
    for (const std::string& fault : _faults) ADD_FAILURE() << "Fault: " << fault;
}

bool ConsoleRecorder::Logged(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> ConsoleRecorder::TakeFaults() {
    return std::exchange(_faults, {});
}

JournalRecorder::JournalRecorder()
    : _listener([this](std::string_view kind, std::string_view name, const nlohmann::json&) {
          // Events may come from other threads than the one that calls Take.
          const std::scoped_lock lock(_mutex);
          _names[std::string(kind)].emplace_back(name);
      }) {}

std::vector<std::string> JournalRecorder::Take(const std::string& kind) {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_names[kind], {});
}

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Step(kFrame);
}

void EngineTest::Wait(double seconds) {
    // Rounds to whole frames, so the time that passes can differ from `seconds` by up to half a
    // frame.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Restart(std::string_view services) {
    // Destroys the previous engine before it makes the new one.
    engine.emplace(Engine::Settings{.seed = 1, .now = Calendar::Parse("2027-03-10T09:00:00")});
    nlohmann::json settings = platform::ReadServices();
    settings["available"] = false;  // No consent form and no ads, unless the test asks for them.
    // Merged last, so that the test's values win.
    platform::MergeServices(settings, nlohmann::json::parse(services));
    platform::desktop::InstallAll(settings);
}
