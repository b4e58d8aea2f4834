/*
 * Turns a key into text by using the enum's value as an index, so each table must keep the order
 * of its enum.
 */
#include "framework/audio/audio_keys.h"

#include <array>

namespace Framework {

std::string_view NameOf(ESound sound) {
    // clang-format off
    static constexpr std::array kNames{
        "None", "camera", "click", "clock", "collect_dollar", "comment", "complete", "cut_pizza", "done_job",
        "drink_end", "drinking", "drop", "eating", "grill_done", "happy", "knead", "readygo", "reward", "right",
        "sauce", "shake", "special", "spice", "squeeze", "water1", "water2", "wrong", "Spinning_Wheel", "buying",
        "drop_lid", "drop_straw",
    };
    // clang-format on
    static_assert(kNames.size() == static_cast<std::size_t>(ESound::drop_straw) + 1);
    // The assertion compares counts, not order: `drop_straw` is 30, so 31 names are needed.
    return kNames.at(static_cast<std::size_t>(sound));
}

std::string_view NameOf(EMusic music) {
    static constexpr std::array kNames{"None", "bgm", "bgm_1", "bgm_2", "bgm_3", "bgm_4"};
    // `bgm_2` has the value 3 and so picks the fourth name.
    return kNames.at(static_cast<std::size_t>(music));
}

}  // namespace Framework
