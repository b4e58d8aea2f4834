/*
 * Disables the given buttons, asks for a rewarded ad, and enables them again from whichever
 * callback comes.
 */
#include "core/ui/reward_offer.h"

#include <utility>

#include "ads/ironsource_ads_manager.h"
#include "engine/ui/button.h"

namespace reward_offer {

void Ask(std::vector<Ref<Button>> held, Action reward, const std::string& placement) {
    const auto hold = [held = std::move(held)](bool holding) {
        for (const Ref<Button>& button : held) {
            // A button may be gone by the time the ad answers.
            if (button) button->SetInteractable(!holding);
        }
    };
    hold(true);
    IronsourceAdsManager::instance->ShowRewardAd(
        [hold, reward = std::move(reward)] {
            // Released first, so that a reward which disables a button has the last word.
            hold(false);
            Run(reward);
        },
        placement, [hold] { hold(false); });
}

}  // namespace reward_offer
