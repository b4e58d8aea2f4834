// A rewarded ad offered on a screen where other buttons pay too, or take the player away.
#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

namespace reward_offer {

/// Asks for the ad with `held` out of reach until it answers. Its reward comes a moment after the ad has closed, and
/// meanwhile nothing else may pay, nor a second tap on the ad's close button land on the screen. They come back
/// just before the reward, or as soon as it is clear that no ad will show.
void Ask(std::vector<Ref<Button>> held, Action reward, const std::string& placement);

}  // namespace reward_offer
