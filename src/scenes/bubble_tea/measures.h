// What the drink's drawings agree on, in canvas pixels. Heights are from the middle of the cup's base.
#pragma once

#include "engine/base/math.h"

namespace scenes::tea {

/// The cup's base in the drink, whose own origin is what it tilts about.
inline constexpr engine::Vec2 kBase{0, -275};

inline constexpr float kFirstLevel = 156;
inline constexpr float kFullLevel = 465;
inline constexpr float kRim = 540;
inline constexpr float kStrawLength = 850;

/// From back to front. The stream runs inside the cup, and the straw shows in it as the tea sinks.
enum Order { kCupBack, kStraw, kStream, kTea, kSplash, kPearls, kTopping, kCupFront, kLabel, kLid, kTap };

}  // namespace scenes::tea
