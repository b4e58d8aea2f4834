#pragma once

#include <random>
#include <span>

#include "playtest/phone.h"
#include "playtest/sight.h"

namespace playtest {

/// A player who knows the game, and from wherever it stands does what leads on. Where she cannot, nobody can.
class Regular {
public:
    Regular(Phone& phone, std::mt19937_64& dice) : _phone(phone), _dice(dice) {}

    /// One tap or gesture, or a moment's wait when there is nothing to do.
    void Act();
    /// Plays what has been begun to its end, and stops at the home screen. Throws if there is no way there.
    void Finish();

private:
    using Targets = std::vector<Target>;

    void SetOut();
    void GoOn();

    /// Each answers whether there was such a thing to do.
    bool TapOneOf(std::span<const std::string_view> names, const Targets& targets);
    bool Pick(const Targets& targets);
    bool Shake();
    bool Eat(const Targets& targets);
    bool Serve(const Targets& targets);

    /// One of the targets that are `wanted`, or null.
    const Target* Choose(const Targets& targets, const std::function<bool(const engine::Node&)>& wanted);

    Phone& _phone;
    std::mt19937_64& _dice;
};

}  // namespace playtest
