#include "playtest/monkey.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/ui/pointer.h"
#include "framework/extensions/string_extension.h"
#include "playtest/selector.h"
#include "playtest/sight.h"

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
    if (InWorld(target)) return 1.0 / worldTargets;
    if (called("close")) return 4;
    return called("setting") || target.node->IsInside(scene::DeviceRoot()) ? 0.1 : 1;
}

}  // namespace

std::vector<std::string> Monkey::Play(double seconds) {
    std::vector<std::string> scenes;
    const auto look = [&] {
        if (_phone.hasQuit()) _phone.Close();
        _phone.EnsureRunning();
        if (std::ranges::count(scenes, scene::Name()) == 0) scenes.push_back(scene::Name());
    };
    look();
    for (std::int64_t left = Phone::FramesIn(seconds); left > 0; look()) {
        const std::int64_t before = _phone.frame();
        Act();
        _phone.Wait(Roll(0, 0.5f));
        left -= _phone.frame() - before;
    }
    return scenes;
}

void Monkey::Act() {
    const float choice = Roll();
    if (choice < 0.5f) {
        _phone.Tap(PickPoint());
    } else if (choice < 0.65f) {
        const Vec2 point = PickPoint();
        _phone.Tap(point);
        _phone.Wait(Roll(0, 0.15f));
        _phone.Tap(point);
    } else if (choice < 0.85f) {
        Drag();
    } else if (choice < 0.98f) {
        Feed();
    } else {
        _phone.SetPaused(true);
        _phone.Wait(Roll(0.1f, 1.5f));
        if (!_phone.hasQuit()) _phone.SetPaused(false);
    }
}

void Monkey::Drag() {
    _phone.Press(PickPoint());
    do {
        const Vec2 point = PickPoint();
        _phone.MoveTo(point, Roll(0.05f, 0.5f));
    } while (Roll() < 0.4f);
    if (Roll() < 0.3f) _phone.Wait(Roll(0, 3));  // Pouring and drinking take a finger that stays.
    _phone.Release();
}

/// Takes something in the world, and holds it or one of its marked points, such as a straw's tip, to the mouth.
void Monkey::Feed() {
    std::vector<Target> things = Targets();
    std::erase_if(things, std::not_fn(InWorld));
    const auto mouth = std::ranges::find(things, "Target", [](const Target& each) { return each.node->tag(); });
    if (mouth == things.end() || things.size() == 1) return Drag();
    const Vec2 destination = mouth->point;
    things.erase(mouth);

    const Target& thing = Pick(things);
    std::vector<Vec2> parts{thing.node->worldPosition()};
    ForEachActive(thing.node, [&](const Node& part) {
        if (part.components().empty() && part.children().empty()) parts.push_back(part.worldPosition());
    });
    _phone.Press(thing.point);
    _phone.MoveTo(thing.point + destination - Pick(parts), 0.25);
    _phone.Wait(Roll(0, 4));
    _phone.Release();
}

Vec2 Monkey::PickPoint() {
    const std::vector<Target> targets = !_phone.hasQuit() && Roll() < 0.85f ? Targets() : std::vector<Target>();
    if (targets.empty()) return Camera::view().At({Roll(), Roll()});
    const auto worldTargets = std::ranges::count_if(targets, InWorld);
    std::vector<double> odds;
    for (const Target& target : targets) odds.push_back(Appeal(target, worldTargets));
    return targets[std::discrete_distribution<std::size_t>(odds.begin(), odds.end())(_dice)].point;
}

float Monkey::Roll(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(_dice);
}

}  // namespace playtest
