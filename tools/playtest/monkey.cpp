#include "playtest/monkey.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;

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
    if (choice < 0.55f) {
        _phone.Tap(PickPoint());
    } else if (choice < 0.7f) {
        const Vec2 point = PickPoint();
        _phone.Tap(point);
        _phone.Wait(Roll(0, 0.15f));
        _phone.Tap(point);
    } else if (choice < 0.98f) {
        Drag();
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

Vec2 Monkey::PickPoint() {
    if (!_phone.hasQuit() && Roll() < 0.85f) {
        if (const std::vector<Target> targets = Targets(); !targets.empty())
            return targets[_dice() % targets.size()].point;
    }
    return Camera::view().At({Roll(), Roll()});
}

float Monkey::Roll(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(_dice);
}

}  // namespace playtest
