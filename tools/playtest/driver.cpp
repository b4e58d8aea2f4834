/*
 * Turns lines of text into actions on the phone and answers each in JSON. `Run` takes the first
 * word as the command and offers it first to the device commands, which need no running game; for
 * others it boots the game, lets the reflexes act, then tries the finger and game commands.
 * Trouble travels as an exception up to `Run`, which makes it an answer with "error"; `If` and
 * `Include` throw such an error again, so the outer line fails too. `RunScript` keeps the stack of
 * script paths by which `Include` finds files.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <utility>

#include "engine/base/random.h"
#include "engine/ui/text.h"
#include "playtest/conditions.h"
#include "playtest/saves.h"
#include "playtest/selector.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

// How many seconds `until` waits if it is given no number: 60, or 3600 frames.
constexpr double kPatience = 60;
constexpr double kMoveSeconds = 0.25;
// Counts every script on the stack, the outermost too.
constexpr std::size_t kDeepestInclude = 16;

Vec2 ReadCoordinates(Arguments& arguments) {
    // x is read before y, since declarators are evaluated in order. The clamp keeps both within
    // 100,000 script units of zero before they are converted.
    const double x = arguments.Number("x"), y = arguments.Number("y");
    return FromScript(glm::clamp(glm::dvec2(x, y), -1e5, 1e5));
}

/// Two numbers, or a selector of one word.
Vec2 ReadPoint(Arguments& arguments) {
    // `AtPoint` is asked before anything is taken. The selector gets one word only, because more
    // arguments may follow it.
    return arguments.AtPoint() ? ReadCoordinates(arguments) : PointOf(Selector(arguments.Word("a selector")).Get());
}

/// Two numbers, or a selector that takes the rest of the line.
Vec2 ReadLastPoint(Arguments& arguments) {
    return arguments.AtPoint() ? ReadCoordinates(arguments) : PointOf(Selector(arguments.Rest()).Get());
}

// Unlike `PointOf`, this demands that a tap would reach the node, and fails with the reason if it
// would not.
Vec2 TapPointOf(const Selector& selector) {
    const Node& node = selector.Get();
    if (const std::optional<Vec2> point = TapPoint(node)) return *point;
    throw std::runtime_error(fmt::format("{} cannot be tapped: {}", selector.text(), WhyNotTappable(node)));
}

/// The first of a selector's matches that shows the same picture as the model, or the first that does not.
Selector ChooseByPicture(const std::string& choices, const Selector& model, bool alike) {
    // Tries `card[0]`, `card[1]` and so on for the choices `card`. The first index that finds
    // nothing ends the search with an error, so the loop needs no count of the matches.
    for (int index = 0;; ++index) {
        const Selector choice(fmt::format("{}[{}]", choices, index));
        const Node* node = choice.Find();
        if (!node) {
            throw std::runtime_error(fmt::format("No {} is {}like {}", choices, alike ? "" : "un", model.text()));
        }
        if (HasPictureOf(*node, model.Get()) == alike) return choice;
    }
}

/// The seconds that may follow a move's destination.
double ReadMoveSeconds(Arguments& arguments) {
    // Must be called before the destination is read, because that may take the rest of the line.
    // Exactly two numbers are a point without a duration: `move 100 200` takes 0.25 s, while `move
    // 100 200 1` takes 1 s.
    if (arguments.AtPoint() && arguments.size() == 2) return kMoveSeconds;
    return arguments.TrailingNumber().value_or(kMoveSeconds);
}

InputEvent ReadKey(Arguments& arguments) {
    if (arguments.Skip("back")) return {Kind::Back};
    if (arguments.Skip("enter")) return {Kind::Enter};
    if (arguments.Skip("backspace")) return {Kind::Backspace};
    throw std::runtime_error("Expected back, enter or backspace");
}

// Converts back by `ToScript`, the counterpart of `FromScript` in `ReadCoordinates`, and rounds to
// whole units, so that the answer can serve as the point of a later command.
Answer Locate(const Node& node, Vec2 point) {
    const Vec2 pixels = ToScript(point);
    return {{"path", Selector::PathOf(node)}, {"x", std::lround(pixels.x)}, {"y", std::lround(pixels.y)}};
}

// Uses `PointOf` for the place, so a node that cannot be tapped still gets coordinates. "text" and
// "sprite" are left out where the node has none.
Answer Describe(const Node& node) {
    Answer answer = Locate(node, PointOf(node));
    answer["shown"] = Shown(node);
    answer["tappable"] = TapPoint(node).has_value();
    if (const auto text = TextOf(node)) answer["text"] = *text;
    if (const auto sprite = SpriteOf(node)) answer["sprite"] = *sprite;
    return answer;
}

// Lists what can be acted on and, separately, what can be read. Empty and hidden labels are
// skipped.
Answer Look(double time) {
    Answer targets = Answer::array(), texts = Answer::array();
    for (const Target& target : Targets()) targets.push_back(Locate(*target.node, target.point));
    ForEachActive(nullptr, [&](const Node& node) {
        if (const Ref<Text> label = node.Get<Text>(); label && !label->text().empty() && Shown(node)) {
            texts.push_back({{"path", Selector::PathOf(node)}, {"text", label->text()}});
        }
    });
    return {{"scene", scene::Name()}, {"time", time}, {"targets", targets}, {"texts", texts}};
}

}  // namespace

// `_phone` is declared before `_monkey` and so is built first. The seed is read from the phone
// because `settings` has been moved from by then.
Driver::Driver(Settings settings) : _phone(std::move(settings)), _monkey(_phone, _phone.settings().seed) {}

// The try block spans the whole function, so a line that cannot even be split into arguments also
// ends as an answer.
Answer Driver::Run(const std::string& line) try {
    Arguments arguments(line);
    if (arguments.empty()) return nullptr;
    const std::string command = arguments.Word("a command");
    Answer answer{{"ok", true}};
    // These go first because `EnsureRunning` throws once the game has quit, and commands such as
    // `restart` must work even then.
    if (!RunDeviceCommand(command, arguments, answer)) {
        _phone.EnsureRunning();
        // Reflexes act before the command, so that they can clear away what would stand in its
        // way.
        React();
        if (!RunFingerCommand(command, arguments) && !RunGameCommand(command, arguments, answer)) {
            throw std::runtime_error(fmt::format("Unknown command \"{}\"", command));
        }
    }
    // Words left over fail the line, though the command has already had its effect by now.
    arguments.ExpectEnd();
    return answer;
} catch (const std::exception& error) {
    // Replaces the whole answer, including whatever the command had already put into it.
    return {{"ok", false}, {"error", error.what()}};
}

std::optional<std::string> Driver::RunScript(std::istream& lines, const std::filesystem::path& file,
                                             const std::function<void(const Answer&)>& answered) {
    std::optional<std::string> failure;
    // While the script runs, its path is what `Include` resolves names against.
    _scripts.push_back(file);
    std::string line;
    for (int number = 1; !failure && std::getline(lines, line); ++number) {
        const Answer answer = Run(line);
        // A blank line is not reported, but it still counts in `number`.
        if (answer.is_null()) continue;
        if (answered) answered(answer);
        if (answer.contains("error")) {
            failure = fmt::format("{}:{}: {}: {}", file.string(), number, line, answer["error"].get<std::string>());
        }
    }
    _scripts.pop_back();
    return failure;
}

/// The commands that make sense whether the game runs or not.
bool Driver::RunDeviceCommand(const std::string& command, Arguments& arguments, Answer& answer) {
    if (command == "include") {
        Include(arguments.Rest("a file"));
    } else if (command == "if") {
        If(arguments.Rest("a condition"));
    } else if (command == "whenever") {
        // Kept as text and read anew each time it is tried, so a mistake in it shows only at a
        // later command that calls `React`.
        _reflexes.push_back(arguments.Rest("a condition"));
    } else if (command == "expect") {
        // The condition is asked once; a complaint becomes the line's error.
        if (const auto complaint = ReadCondition(_phone, arguments)()) throw std::runtime_error(*complaint);
    } else if (command == "events") {
        // After a quit the log can still be read, whereas `EnsureRunning` would throw.
        if (!_phone.hasQuit()) _phone.EnsureRunning();
        answer["events"] = _phone.events().Take();
    } else if (command == "network") {
        const bool on = arguments.Skip("on");
        if (!on && !arguments.Skip("off")) throw std::runtime_error("Expected on or off");
        _phone.SwitchNetwork(on);
    } else if (command == "restart") {
        // `Close` also lifts the ban on booting that `quit` leaves behind, so this revives a game
        // that has quit.
        _phone.Close(arguments.empty() ? 0 : arguments.Number("seconds"));
        _phone.EnsureRunning();
    } else if (command == "services") {
        // The JSON is parsed and merged before the game is closed, so bad input leaves it running.
        // The change takes effect at the next boot.
        _phone.ChangeServices(nlohmann::json::parse(arguments.Rest("JSON")));
        _phone.Close();
    } else if (command == "pref" || command == "record") {
        const std::string key = arguments.Word("a key"), value = arguments.Rest("a value");
        // `Close` destroys the app and `OpenSave` builds a new one without starting it, so the
        // value is written before the game next boots.
        _phone.Close();
        _phone.OpenSave();
        (command == "pref" ? WritePreference : PatchRecord)(key, value);
    } else {
        return false;
    }
    return true;
}

bool Driver::RunFingerCommand(const std::string& command, Arguments& arguments) {
    if (command == "tap") {
        // Coordinates are tapped as they are; a selector must name something that can be tapped.
        _phone.Tap(arguments.AtPoint() ? ReadCoordinates(arguments) : TapPointOf(Selector(arguments.Rest())));
    } else if (command == "match" || command == "mismatch") {
        const std::string choices = arguments.Word("a selector");
        _phone.Tap(TapPointOf(ChooseByPicture(choices, Selector(arguments.Rest("a model")), command == "match")));
    } else if (command == "press") {
        _phone.Press(ReadLastPoint(arguments));
    } else if (command == "move") {
        const double seconds = ReadMoveSeconds(arguments);
        _phone.MoveTo(ReadLastPoint(arguments), seconds);
    } else if (command == "bring") {
        // The grip is the finger's offset from the node. Adding it to the destination brings the
        // node, not the finger, to the point: with the finger at (3, 1) and the node at (2, 1), a
        // destination of (5, 5) sends the finger to (6, 5).
        const Vec2 grip = _phone.finger() - Selector(arguments.Word("a selector")).Get().worldPosition();
        const double seconds = ReadMoveSeconds(arguments);
        _phone.MoveTo(ReadLastPoint(arguments) + grip, seconds);
    } else if (command == "release") {
        _phone.Release();
    } else if (command == "drag") {
        // All arguments are read before the finger goes down, so a bad one leaves no press behind.
        const Vec2 from = ReadPoint(arguments);
        const double seconds = ReadMoveSeconds(arguments);
        const Vec2 to = ReadLastPoint(arguments);
        _phone.Press(from);
        _phone.MoveTo(to, seconds);
        _phone.Release();
    } else if (command == "wheel") {
        _phone.Send({Kind::Wheel, Vec2(0, arguments.Number("notches"))});
    } else if (command == "key") {
        _phone.Send(ReadKey(arguments));
    } else if (command == "type") {
        _phone.Send({.kind = Kind::Text, .text = arguments.Rest("a text")});
    } else {
        return false;
    }
    return true;
}

bool Driver::RunGameCommand(const std::string& command, Arguments& arguments, Answer& answer) {
    if (command == "wait") {
        _phone.Wait(arguments.Number("seconds"));
    } else if (command == "until") {
        Until(arguments);
    } else if (command == "pause" || command == "resume") {
        _phone.SetPaused(command == "pause");
    } else if (command == "seed") {
        // The sign and the fraction are dropped: -7.9 seeds with 7. The monkey's dice are not
        // touched.
        Random::Seed(static_cast<std::uint64_t>(std::abs(arguments.Number("a seed"))));
    } else if (command == "quit") {
        _phone.Quit();
    } else if (command == "get") {
        answer.update(Describe(Selector(arguments.Rest()).Get()));
    } else if (command == "look") {
        answer.update(Look(_phone.time()));
    } else if (command == "shot") {
        _phone.SaveShot(arguments.Rest("a file"));
    } else if (command == "monkey") {
        answer["scenes"] = _monkey.Play(arguments.Number("seconds"));
    } else if (command == "finish") {
        _monkey.Finish();
    } else {
        return false;
    }
    return true;
}

void Driver::Until(Arguments& arguments) {
    // Where a condition ends in a value of its own, a last number is that value.
    const std::string kind = Arguments(arguments).Word("a condition");
    // Three arguments are needed before the last can be a duration: `until gone popup 5` waits up
    // to 5 s, but in `until scene 5` the 5 is the scene, and the wait is 60 s.
    const bool takesSeconds = kind == "scene" || kind == "shown" || kind == "gone" || kind.ends_with("tappable");
    const double seconds =
        takesSeconds && arguments.size() > 2 ? arguments.TrailingNumber().value_or(kPatience) : kPatience;

    const Condition condition = ReadCondition(_phone, arguments);
    const int stride = _phone.settings().framesPerLook;
    // The condition is asked before the time is checked, so one that comes true in the last stride
    // still passes, and 0 s means a single look. Whole strides are run: 2 s is 120 frames, but
    // with 7 frames per look it gives up after 18 strides, or 126 frames.
    for (std::int64_t left = Phone::FramesIn(seconds); const auto complaint = condition(); left -= stride) {
        if (left <= 0) throw std::runtime_error(fmt::format("After {} s: {}", seconds, *complaint));
        for (int frame = 0; frame < stride; ++frame) _phone.Frame();
        // The stride's last frame may have ended the game; this then fails the wait.
        _phone.EnsureRunning();
        // Lets reflexes clear what holds the condition up.
        React();
    }
}

// The list is emptied while the reflexes run, because `If` goes through `Run`, which calls `React`
// again; a full list would recurse without end.
void Driver::React() {
    // The commands of a reflex set off none themselves.
    const std::vector<std::string> reflexes = std::exchange(_reflexes, {});
    for (const std::string& reflex : reflexes) If(reflex);
    _reflexes = reflexes;
}

// `shown popup tap close` splits into the condition `shown popup` and the command `tap close`. The
// selector must therefore be one word.
void Driver::If(const std::string& words) {
    Arguments arguments(words);
    const std::string kind = arguments.Word("a condition");
    Arguments condition(kind + ' ' + arguments.Word("a selector"));
    const std::string command = arguments.Rest("a command");
    // A complaint means that the condition does not hold, which is no error here.
    if (ReadCondition(_phone, condition)()) return;
    // `Run` has caught any exception, so its error must be thrown again. Nothing else of the inner
    // answer is passed on.
    if (const Answer answer = Run(command); answer.contains("error")) {
        throw std::runtime_error(answer["error"].get<std::string>());
    }
}

// A name is relative to the folder of the script that includes it, or to the working directory if
// no script is running.
void Driver::Include(const std::string& name) {
    const std::filesystem::path file =
        _scripts.empty() ? std::filesystem::path(name) : _scripts.back().parent_path() / name;
    // Stops endless inclusion: with 16 scripts on the stack, another is refused.
    if (_scripts.size() >= kDeepestInclude) throw std::runtime_error("The script includes itself");
    if (!is_regular_file(file)) throw std::runtime_error("There is no script " + file.string());
    std::ifstream lines(file);
    // No callback is passed, so the included lines are not reported one by one; the `include` line
    // answers for them.
    if (const auto failure = RunScript(lines, file)) throw std::runtime_error(*failure);
}

}  // namespace playtest
