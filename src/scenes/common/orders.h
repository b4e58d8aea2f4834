// What is drawn in front of what, where scenes have to agree.
#pragma once

namespace scenes::order {

// On the Background sorting layer. A kitchen or a shop simply stands in front of the streamer's room.
inline constexpr int kRoom = 0;
inline constexpr int kStreamer = 10;
inline constexpr int kTable = 20;
inline constexpr int kBackdrop = 30;

// On the Default sorting layer: behind a dish, and in front of what it was made on.
inline constexpr int kCelebration = -1;

// Among the canvases. A finished dish on show has order 0.
inline constexpr int kScreens = -1000;
inline constexpr int kBehindDish = -500;
inline constexpr int kBeforeDish = 500;
inline constexpr int kPopups = 1000;
/// The top row that stays bright and in reach over a popup's dimming: the wallet, and the job's way back.
inline constexpr int kHeader = 1500;
/// A popup's card that passes through the top row as it comes and goes, which it must not slip under.
inline constexpr int kCrossingCards = 1800;
/// Coins on their way to the wallet, in front of any card that they leave.
inline constexpr int kMoney = 2000;
inline constexpr int kNotices = 3000;
inline constexpr int kOverlays = 4000;

}  // namespace scenes::order
