// The only source of chance that the game may use, so that a seed replays exactly. Main thread only.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace engine {

struct Random {
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` if there is nothing between them.
    static int Int(int min, int max);
    static float Float(float min, float max);
    static std::uint64_t Bits();

    template <class List>
    static auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("Cannot pick from an empty list");
        return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
    }
};

}  // namespace engine
