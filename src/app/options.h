// The game's command line, which its tools share.
#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct Options {
    std::filesystem::path dataDir;
    std::optional<glm::ivec2> size;
    std::filesystem::path services;
    std::string analyticsHost;
    std::string configHost;
    bool verbose = false;

    /// Has `commandLine` fill these in when it parses.
    void AddTo(CLI::App& commandLine);
};

/// Answers an exit status if the program should end here: after --help or --version, or a mistake, which is printed.
std::optional<int> Parse(CLI::App& commandLine, int argc, const char* const* argv);

/// $XDG_DATA_HOME/snackcast.
std::filesystem::path DefaultDataDir();

}  // namespace app
