/*
 * Turns the words of a check into a function that returns nothing when the check holds, or else a
 * complaint to show. The words are read once, up front, so an unknown kind or a missing name
 * throws straight away. The game's state is looked up anew on each call, so the same condition can
 * be asked repeatedly while the game changes. The phone is prepared first: the save is opened for
 * stored values, and the game is made to run for checks of the scene.
 */
#include "playtest/conditions.h"

#include <fmt/core.h>

#include <algorithm>

#include "playtest/saves.h"
#include "playtest/selector.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using engine::Node;
using Complaint = std::optional<std::string>;

/// A script cannot spell a line break, so it writes a space.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

Complaint Compare(std::string_view what, const std::optional<std::string>& actual, const std::string& expected) {
    if (!actual) return fmt::format("{} is missing", what);
    // Just the actual text is put on one line; the message shows it with its breaks.
    if (OnOneLine(*actual) == expected) return std::nullopt;
    return fmt::format("{} is \"{}\", not \"{}\"", what, *actual, expected);
}

Condition OnNode(const Selector& selector,
                 const std::function<Complaint(const Node&, const std::string& name)>& check) {
    // Captures copies, since the function outlives the arguments it was made from.
    return [=]() -> Complaint {
        const Node* node = selector.Find();
        return node ? check(*node, selector.text()) : "Nothing matches " + selector.text();
    };
}

Condition EventCondition(const EventLog& events, Arguments& arguments) {
    const std::string kind = arguments.Word("a kind of event");
    // Taken from the end before the name is read: `coin 3` asks for three of `coin`, while a lone
    // `3` is a name.
    const std::optional<double> wanted = arguments.TrailingNumber();
    // The log is held by reference and must outlive the condition.
    return [&events, kind, wanted, name = arguments.Rest("the event's name")]() -> Complaint {
        const int count = events.Count(kind, name);
        // Without a number one event is enough. A number must match exactly, so 0 asks for none at
        // all.
        if (wanted ? count == *wanted : count > 0) return std::nullopt;
        return fmt::format("The {} event \"{}\" came {} times", kind, name, count);
    };
}

Condition SaveCondition(const std::string& kind, Arguments& arguments) {
    const std::string key = arguments.Word("a key");
    // An empty rest is allowed, and asks for an empty value; a missing one is still a complaint.
    if (kind == "pref") return [key, value = arguments.Rest()] { return Compare(key, ReadPreference(key), value); };
    const std::string field = arguments.Word("a field");
    return [key, field, value = arguments.Rest()] {
        return Compare(key + ' ' + field, ReadRecordField(key, field), value);
    };
}

Condition SceneCondition(const std::string& kind, Arguments& arguments) {
    if (kind == "scene") {
        return [name = arguments.Rest("a scene")] { return Compare("The scene", engine::scene::Name(), name); };
    }
    if (kind == "text" || kind == "sprite") {
        // One word, so a selector with spaces needs quotes; what follows is the expected text.
        const Selector selector(arguments.Word("a selector"));
        return OnNode(selector, [kind, expected = arguments.Rest()](const Node& node, const std::string& name) {
            return Compare(fmt::format("The {} of {}", kind, name), kind == "text" ? TextOf(node) : SpriteOf(node),
                           expected);
        });
    }
    if (kind == "shown") {
        return OnNode(Selector(arguments.Rest()), [](const Node& node, const std::string& name) {
            return Shown(node) ? Complaint() : name + " is not shown";
        });
    }
    if (kind == "tappable") {
        return OnNode(Selector(arguments.Rest()), [](const Node& node, const std::string& name) {
            return TapPoint(node) ? Complaint() : name + " cannot be tapped: " + WhyNotTappable(node);
        });
    }
    // The node must still exist, or `OnNode` complains.
    if (kind == "untappable") {
        return OnNode(Selector(arguments.Rest()), [](const Node& node, const std::string& name) {
            return TapPoint(node) ? name + " can be tapped" : Complaint();
        });
    }
    if (kind == "gone") {
        // Does without `OnNode`, as finding nothing also counts as gone.
        return [selector = Selector(arguments.Rest())] {
            const Node* node = selector.Find();
            return node && Shown(*node) ? selector.text() + " is shown" : Complaint();
        };
    }
    throw std::runtime_error(fmt::format("Unknown condition \"{}\"", kind));
}

}  // namespace

Condition ReadCondition(Phone& phone, Arguments& arguments) {
    const std::string kind = arguments.Word("a condition");
    // What a game has left behind can be checked after it has quit.
    if (!phone.hasQuit()) phone.EnsureRunning();
    if (kind == "event") return EventCondition(phone.events(), arguments);
    if (kind == "pref" || kind == "record") {
        phone.OpenSave();
        return SaveCondition(kind, arguments);
    }
    phone.EnsureRunning();
    return SceneCondition(kind, arguments);
}

}  // namespace playtest
