#pragma once

#include <string_view>

// clang-format off
/// A key's name is the name of its animation: the streamer's up to `sad`, then the pizza's and the cook's hand's.
enum class EAnimationSpineType {
    cold, cough, drink, eat1, eat2, eat3, eat4, eat5, eat6,
    eat_food1, eat_food2, eat_food3, eat_food4, eat_food5, eat_food6, happy, idle, ready_to_eat, sad,
    flour, griller, pizza_sauce, click, make_pizza, shake, sprinkle_spices, griller2,
};
// clang-format on

std::string_view NameOf(EAnimationSpineType type);
/// Throws if no key has this name.
EAnimationSpineType ParseAnimationType(std::string_view name);
