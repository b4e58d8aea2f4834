#pragma once

#include <random>
#include <string>
#include <vector>

#include "playtest/phone.h"

namespace playtest {

/// A player with no plan. Its dice are its own, so that they do not disturb the game's.
class Monkey {
public:
    Monkey(Phone& phone, std::uint64_t seed) : _phone(phone), _dice(seed) {}

    /// Answers the scenes that it saw, in the order it first saw them. It leaves the game running, the finger lifted.
    std::vector<std::string> Play(double seconds);

private:
    void Act();
    void Drag();
    void Feed();
    engine::Vec2 PickPoint();
    float Roll(float min = 0, float max = 1);

    template <class T>
    const T& Pick(const std::vector<T>& list) {
        return list[_dice() % list.size()];
    }

    Phone& _phone;
    std::mt19937_64 _dice;
};

}  // namespace playtest
