#pragma once

#include <string_view>

enum class AdType { Banner, Interstitial, Reward, AppOpen };

constexpr std::string_view NameOf(AdType type) {
    constexpr std::string_view kNames[] = {"Banner", "Interstitial", "Reward", "AppOpen"};
    return kNames[static_cast<int>(type)];
}
