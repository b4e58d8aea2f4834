/*
 * Converts animation keys to names and back through one table indexed by the key's value. The
 * table must follow the order of the enum: the assertion compares only the lengths, and does so
 * against the last key.
 */
#include "core/character/animation_type.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// clang-format off
constexpr std::array kNames{
    "cold", "cough", "drink", "eat1", "eat2", "eat3", "eat4", "eat5", "eat6",
    "eat_food1", "eat_food2", "eat_food3", "eat_food4", "eat_food5", "eat_food6", "happy", "idle", "ready_to_eat", "sad",
    "flour", "griller", "pizza_sauce", "click", "make_pizza", "shake", "sprinkle_spices", "griller2",
};
// clang-format on
static_assert(kNames.size() == static_cast<std::size_t>(EAnimationSpineType::griller2) + 1);

}  // namespace

std::string_view NameOf(EAnimationSpineType type) {
    // A value outside the table makes at() throw std::out_of_range.
    return kNames.at(static_cast<std::size_t>(type));
}

EAnimationSpineType ParseAnimationType(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) throw std::invalid_argument(fmt::format("There is no animation \"{}\"", name));
    // The position is the key: "drink" is found at index 2, the value of drink.
    return static_cast<EAnimationSpineType>(found - kNames.begin());
}
