// Plays the game by the commands of docs/playtest.md.
#pragma once

#include <istream>
#include <nlohmann/json.hpp>

#include "playtest/arguments.h"
#include "playtest/monkey.h"
#include "playtest/phone.h"

namespace playtest {

/// An object with "ok", and "error" if that is false.
using Answer = nlohmann::ordered_json;

class Driver {
public:
    explicit Driver(Settings settings);

    /// Runs one line. The answer to a blank one, or to a comment, is null.
    Answer Run(const std::string& line);

    /// Runs lines up to the first that fails, and answers where that was and why. `file` is where they came from.
    std::optional<std::string> RunScript(std::istream& lines, const std::filesystem::path& file,
                                         const std::function<void(const Answer&)>& answered = {});

    Phone& phone() { return _phone; }

private:
    bool RunDeviceCommand(const std::string& command, Arguments& arguments, Answer& answer);
    bool RunFingerCommand(const std::string& command, Arguments& arguments);
    bool RunGameCommand(const std::string& command, Arguments& arguments, Answer& answer);
    void Until(Arguments& arguments);
    void React();
    /// Takes a condition of two words, and the command to run if it holds.
    void If(const std::string& words);
    void Include(const std::string& name);

    Phone _phone;
    Monkey _monkey;
    /// The scripts that are being run, the innermost last.
    std::vector<std::filesystem::path> _scripts;
    /// What followed each `whenever`.
    std::vector<std::string> _reflexes;
};

}  // namespace playtest
