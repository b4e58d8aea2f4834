/*
 * Feeds a script, or standard input, to one `Driver` and prints each answer as a line of JSON. The
 * settings must be complete before the driver is built, so the script's option lines are read
 * first and the command line is applied over them. The status is 0 only if no script line failed
 * and the log holds no fault; a failed line from standard input is merely printed.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "playtest/driver.h"

namespace {

using namespace playtest;

void Print(const Answer& answer) {
    // Bytes that are not valid UTF-8 are replaced, where the default would throw. `endl` flushes,
    // so that a program at the other end of a pipe gets the answer before it sends its next line.
    std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
}

// The options write straight into `settings`, which must therefore outlive `commandLine`.
void AddOptions(CLI::App& commandLine, Settings& settings) {
    commandLine.add_option("--seed", settings.seed, "Seeds the game's chance, and the monkey's")->type_name("N");
    const auto setNow = [&settings](const std::string& text) {
        const auto now = engine::Calendar::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "expected a time such as 2027-03-10T09:00:00");
        settings.now = *now;
    };
    commandLine.add_option_function<std::string>("--now", setNow, "Where the calendar starts")->type_name("TIME");
    commandLine.add_option("--frames-per-look", settings.framesPerLook, "Makes `until` cheaper, and less exact")
        ->check(CLI::Range(1, Phone::kFramesPerSecond));
    settings.options.AddTo(commandLine);
}

/// What the script's "# options:" lines ask for.
Settings ReadScriptOptions(const std::filesystem::path& script) {
    constexpr std::string_view kPrefix = "# options:";
    Settings settings;
    CLI::App commandLine;
    AddOptions(commandLine, settings);
    std::ifstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        // A parse sets only the options it names, so several such lines add up.
        if (line.starts_with(kPrefix)) commandLine.parse(line.substr(kPrefix.size()));
    }
    // A relative path counts from the script's folder; an absolute one stays as it is.
    if (auto& services = settings.options.services; !services.empty()) services = script.parent_path() / services;
    return settings;
}

bool PlayScript(Driver& driver, const std::filesystem::path& script) {
    std::ifstream lines(script);
    const std::optional<std::string> failure = driver.RunScript(lines, script, Print);
    if (failure) std::cerr << *failure << '\n';
    return !failure;
}

void PlayInput(Driver& driver) {
    // The quit is checked before reading, so that the loop does not wait for a line after the game
    // has ended.
    for (std::string line; !driver.phone().hasQuit() && std::getline(std::cin, line);) {
        if (const Answer answer = driver.Run(line); !answer.is_null()) Print(answer);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // With these ignored, writing to a closed pipe or past the file size limit fails as an
    // ordinary error and does not kill the process.
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);

    Settings settings;
    std::filesystem::path script;
    CLI::App commandLine("Plays Snackcast without a window; see docs/playtest.md.", "playtest");
    AddOptions(commandLine, settings);
    commandLine.add_option("script", script, "Commands, in place of standard input")->check(CLI::ExistingFile);
    if (const std::optional<int> status = app::Parse(commandLine, argc, argv)) return *status;
    if (is_regular_file(script)) {  // A pipe can be read only once.
        // Overwrites what the first parse stored, but in the same object, to which the options are
        // still bound. With `--seed 5` in the script and `--seed 7` on the command line, the
        // second parse leaves 7.
        settings = ReadScriptOptions(script);
        commandLine.parse(argc, argv);  // The command line has the last word.
    }

    Driver driver(settings);
    Phone& phone = driver.phone();
    phone.OpenSave();  // A folder that is taken is refused before any command is read.
    bool passed = true;
    if (script.empty()) {
        PlayInput(driver);
    } else {
        passed = PlayScript(driver, script);
    }
    // Boots the game even if no command did, so that faults at boot are noticed. After a quit this
    // would throw.
    if (!phone.hasQuit()) phone.EnsureRunning();
    // Comes before the check for faults, so that those logged while shutting down count too.
    phone.Quit();
    return passed && !phone.events().firstFault() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
