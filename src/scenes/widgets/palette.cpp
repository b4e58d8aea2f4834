/*
 * Turns a shape and a hue into a sprite's name.
 */
#include "scenes/widgets/palette.h"

#include <fmt/core.h>

#include <array>

namespace widgets {

engine::Sprite Shape(std::string_view shape, Hue hue) {
    // Indexed by the value of `Hue`, so the two must keep the same order.
    constexpr std::array kNames{"mint", "pink", "violet", "sun", "sky", "red", "cream", "white", "grey", "cocoa"};
    return engine::Sprite(fmt::format("ui/{}_{}", shape, kNames[static_cast<int>(hue)]));
}

}  // namespace widgets
