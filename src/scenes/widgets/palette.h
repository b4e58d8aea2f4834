// The game's colours.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace widgets {

inline constexpr engine::Color kCocoa = engine::Rgb(0x4A2A33);
inline constexpr engine::Color kBiscuit = engine::Rgb(0xEBC9A8);
inline constexpr engine::Color kPink = engine::Rgb(0xFF6B8B);
inline constexpr engine::Color kMint = engine::Rgb(0x5FD3B0);
inline constexpr engine::Color kSun = engine::Rgb(0xFFD23F);
inline constexpr engine::Color kSky = engine::Rgb(0x6EC6FF);
inline constexpr engine::Color kViolet = engine::Rgb(0xB79CFF);
inline constexpr engine::Color kRed = engine::Rgb(0xFF5B52);
// For text on cream: an accent, and an aside.
inline constexpr engine::Color kBerry = engine::Rgb(0xE0456B);
inline constexpr engine::Color kMocha = engine::Rgb(0x96707A);

/// The colours that the kit's shapes are drawn in; not every shape comes in each. Mint confirms, pink starts a
/// run, violet means an ad.
enum class Hue { Mint, Pink, Violet, Sun, Sky, Red, Cream, White, Grey, Cocoa };

/// `Shape("button", Hue::Mint)` is the sprite "ui/button_mint".
engine::Sprite Shape(std::string_view shape, Hue hue);

/// Whether text on it is cocoa rather than white.
constexpr bool IsLight(Hue hue) {
    return hue == Hue::Cream || hue == Hue::White || hue == Hue::Sun;
}

}  // namespace widgets
