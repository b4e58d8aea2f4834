// A key's name is the name of its clip.
#pragma once

#include <string_view>

namespace Framework {

// clang-format off
enum class ESound {
    None, camera, click, clock, collect_dollar, comment, complete, cut_pizza, done_job, drink_end, drinking, drop,
    eating, grill_done, happy, knead, readygo, reward, right, sauce, shake, special, spice, squeeze, water1, water2,
    wrong, Spinning_Wheel, buying, drop_lid, drop_straw,
};
// clang-format on

enum class EMusic { None, bgm, bgm_1, bgm_2, bgm_3, bgm_4 };

std::string_view NameOf(ESound sound);
std::string_view NameOf(EMusic music);

}  // namespace Framework
