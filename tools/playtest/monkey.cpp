/*
 * Plays by chance until a given amount of game time is used up. Each round is either a careless
 * act of the monkey's own or one by `_regular`, and `ChangeMood` switches between them. Both draw
 * on the same `_dice`, so the order and number of rolls matter for repeating a run by its seed.
 * Most points come from `PickPoint`, which prefers things that can be pressed.
 */
#include "playtest/monkey.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/ui/pointer.h"
#include "framework/extensions/string_extension.h"

namespace playtest {
namespace {

using namespace engine;

bool InWorld(const Target& target) {
    return !target.node->Get<PointerHandler>();
}

/// With even odds the monkey would spend its life among the settings, the ads and the pearls.
double Appeal(const Target& target, std::ptrdiff_t worldTargets) {
    const auto called = [&](std::string_view part) {
        return Framework::StringExtension::Contains(target.node->name(), part, true);
    };
    // All targets in the world together weigh as much as one plain button: 20 of them get 0.05
    // each. The divisor cannot be zero, as this target is itself among those counted.
    if (InWorld(target)) return 1.0 / worldTargets;
    // Tested before the settings, so a close button there keeps its weight of 4.
    if (called("close")) return 4;
    return called("setting") || target.node->IsInside(scene::DeviceRoot()) ? 0.1 : 1;
}

}  // namespace

std::vector<std::string> Monkey::Play(double seconds) {
    std::vector<std::string> scenes;
    const auto look = [&] {
        // `EnsureRunning` refuses a game that has quit; `Close` makes it bootable again.
        if (_phone.hasQuit()) _phone.Close();
        _phone.EnsureRunning();
        if (std::ranges::count(scenes, scene::Name()) == 0) scenes.push_back(scene::Name());
    };
    look();
    // `look` is the step of the loop, so it also follows the last round and leaves the game
    // running.
    for (std::int64_t left = Phone::FramesIn(seconds); left > 0; look()) {
        // Read after `look`, because a boot sets the count back to 0.
        const std::int64_t before = _phone.frame();
        // At 12% a round, a mood lasts about eight rounds on average.
        if (Roll() < 0.12f) ChangeMood();
        _careless ? Act() : _regular.Act();
        left -= _phone.frame() - before;
    }
    _phone.SetLag(1);
    return scenes;
}

void Monkey::ChangeMood() {
    _careless = !_careless;
    // At a lag of 30 a frame lasts half a second of the game's time. Any other change of mood
    // restores the normal pace.
    _phone.SetLag(Roll() < 0.15f ? Roll(1, 30) : 1);
}

void Monkey::Act() {
    // One roll decides: 45% tap, 10% drum, 20% tap twice, 18% drag, 3% keys and 4% interrupt.
    const float choice = Roll();
    if (choice < 0.45f) {
        _phone.Tap(PickPoint());
    } else if (choice < 0.55f) {
        Drum();
    } else if (choice < 0.75f) {
        // Twice on one thing, or on two things that are offered at once.
        const Vec2 first = PickPoint(), second = Roll() < 0.5f ? first : PickPoint();
        _phone.Tap(first);
        // From none to 9 frames.
        _phone.Wait(Roll(0, 0.15f));
        _phone.Tap(second);
    } else if (choice < 0.93f) {
        Drag();
    } else if (choice < 0.96f) {
        UseKeys();
    } else {
        Interrupt();
    }
    _phone.Wait(Roll(0, 0.5f));
}

/// Finds the few frames in which something can be pressed that should not be.
void Monkey::Drum() {
    while (Roll() < 0.92f) _phone.Tap(PickPoint());
}

void Monkey::Drag() {
    _phone.Press(PickPoint());
    do {
        const Vec2 point = PickPoint();
        _phone.MoveTo(point, Roll(0.05f, 0.5f));
    } while (Roll() < 0.4f);
    if (Roll() < 0.3f) _phone.Wait(Roll(0, 3));  // Pouring and drinking take a finger that stays.
    if (Roll() < 0.1f) Interrupt();
    // Does nothing to a game that has quit, since `Send` returns at once.
    _phone.Release();
}

void Monkey::Interrupt() {
    if (_phone.hasQuit()) return;
    const Vec2 size = Camera::screenSize();
    switch (_dice() % 4) {
        case 0: _phone.SwitchNetwork(false); break;
        case 1: _phone.SetFocused(false); break;
        case 2: _phone.SetPaused(true); break;
        default: Camera::SetScreenSize(glm::round(Vec2{Roll(100, 2000), Roll(100, 2000)}));
    }
    if (Roll() < 0.3f) _phone.Release();
    _phone.Wait(Roll(0.1f, 1.5f));
    // Everything is put back, whichever of the four was disturbed. The network comes before the
    // check because it can be switched without a running game; `SetPaused` and `SetFocused` would
    // throw after a quit.
    _phone.SwitchNetwork(true);
    if (_phone.hasQuit()) return;
    Camera::SetScreenSize(size);
    _phone.SetPaused(false);
    _phone.SetFocused(true);
}

void Monkey::UseKeys() {
    using Kind = InputEvent::Kind;
    // The text mixes markup, braces, a quote, a backslash and characters of several bytes, to try
    // the game's handling of them.
    const InputEvent events[] = {
        {Kind::Back},
        {Kind::Enter},
        {Kind::Backspace},
        {Kind::Wheel, Vec2(0, Roll(-9, 9))},
        {.kind = Kind::Text, .text = "<b>{0} \"ñ\\ 食🍕"},
    };
    _phone.Send(events[_dice() % std::size(events)]);
}

Vec2 Monkey::PickPoint() {
    // In 15% of cases, after a quit, or with nothing to press, the point is any spot in view.
    const std::vector<Target> targets = !_phone.hasQuit() && Roll() < 0.85f ? Targets() : std::vector<Target>();
    if (targets.empty()) return Camera::view().At({Roll(), Roll()});
    const auto worldTargets = std::ranges::count_if(targets, InWorld);
    std::vector<double> odds;
    for (const Target& target : targets) odds.push_back(Appeal(target, worldTargets));
    // The weights need not add up to 1. With a close button at 4, a plain button at 1 and ten
    // world targets at 0.1, the sum is 6 and the close button is picked two times in three.
    return targets[std::discrete_distribution<std::size_t>(odds.begin(), odds.end())(_dice)].point;
}

float Monkey::Roll(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(_dice);
}

}  // namespace playtest
