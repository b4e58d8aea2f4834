#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

ConsoleRecorder::ConsoleRecorder()
    : _sink([this](console::Level level, std::string_view text) {
          (level == console::Level::Fault ? _faults : _lines).emplace_back(text);
      }) {}

ConsoleRecorder::~ConsoleRecorder() {
    for (const std::string& fault : _faults) ADD_FAILURE() << "Fault: " << fault;
}

bool ConsoleRecorder::Logged(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> ConsoleRecorder::TakeFaults() {
    return std::exchange(_faults, {});
}

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Step(kFrame);
}

void EngineTest::Wait(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Restart() {
    engine.emplace(Engine::Settings{.seed = 1, .now = Calendar::Parse("2027-03-10T09:00:00")});
}
