/*
 * Binds the command line to the fields of Options and checks the values as they are parsed. Checks
 * report a mistake by throwing or by returning a message, and Parse turns both into one line and
 * status 2. The default data folder is worked out apart from parsing, from the environment.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "platform/device.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char extra;
    // The trailing %c catches leftovers: "800x600" reads two values and passes, "800x600a" reads
    // three, and "800" one. Five digits at most keep a long number from overflowing the int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

std::string CheckUrl(const std::string& url) {
    // To the parser an empty answer means that the value is valid.
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http:// or https:// URL";
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", dataDir, "Where the save and the log are kept")->type_name("DIR");
    // The callback holds this object's address, so the Options must stay where it is until parsing
    // is over.
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    commandLine.add_option("--services", services, "How the outside services behave")->type_name("FILE");
    commandLine.add_option("--analytics-host", analyticsHost, "Where analytics records go")
        ->type_name("URL")
        ->check(CheckUrl);
    commandLine.add_option("--config-host", configHost, "Where A/B values come from")
        ->type_name("URL")
        ->check(CheckUrl);
    commandLine.add_flag("--verbose", verbose, "Print the log to the terminal too");
    commandLine.set_version_flag(
        "--version", fmt::format("{} {}", platform::Application::kProductName, platform::Application::version()));
}

std::optional<int> Parse(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too; exit prints what was asked for and
        // gives the status.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{} (see --help)\n", error.what());
        return 2;
    }
}

std::filesystem::path DefaultDataDir() {
    using std::filesystem::path;
    // A relative path here is ignored, and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return path(data) / "snackcast";
    if (const char* home = std::getenv("HOME"); home && *home) return path(home) / ".local/share/snackcast";
    throw std::runtime_error("There is no home folder to save in: give one with --data-dir");
}

}  // namespace app
