#pragma once

#include <random>
#include <string>
#include <vector>

#include "playtest/regular.h"

namespace playtest {

/// A player with no plan, who now and then hands the phone to one who has: left alone it would never get a tea
/// shaken. Its dice are its own, so that they do not disturb the game's.
class Monkey {
public:
    Monkey(Phone& phone, std::uint64_t seed) : _phone(phone), _dice(seed) {}

    /// Answers the scenes that it saw, in the order it first saw them. It leaves the game running, the finger lifted.
    std::vector<std::string> Play(double seconds);
    /// Throws if the game is left with no way on.
    void Finish() { _regular.Finish(); }

private:
    void ChangeMood();
    void Act();
    void Drum();
    void Drag();
    void Interrupt();
    void UseKeys();
    engine::Vec2 PickPoint();
    float Roll(float min = 0, float max = 1);

    Phone& _phone;
    std::mt19937_64 _dice;
    Regular _regular{_phone, _dice};
    bool _careless = true;
};

}  // namespace playtest
