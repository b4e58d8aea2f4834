/*
 * Draws from one shared 64-bit Mersenne Twister, so the order of draws matters to a replay.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/static.h"

namespace engine {
namespace {

Static<std::mt19937_64> generator;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator->seed(seed);
}

int Random::Int(int min, int max) {
    // The distribution includes both ends, hence `max - 1`. An empty range draws nothing.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(*generator);
}

float Random::Float(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>()(*generator);
}

std::uint64_t Random::Bits() {
    return (*generator)();
}

}  // namespace engine
