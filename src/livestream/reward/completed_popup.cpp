/*
 * Sums up a stream, pays the player and leads onward. OnShow unlocks the buttons and starts the
 * counters and the arrow, whose moves reach OnItemChange and set the multiplied sum. Both buttons
 * go through an ad call whose callback ends in OnRewardMoney, and the first to arrive there is
 * paid. Once the coins are collected, HandleAfterRewardMoney adds the experience and picks the
 * next view.
 */
#include "livestream/reward/completed_popup.h"

#include <cmath>
#include <utility>

#include "ads/ironsource_ads_manager.h"
#include "core/flow/game_session.h"
#include "core/flow/scene_loader.h"
#include "core/money/money_manager.h"
#include "core/progress/profile_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/reward_offer.h"
#include "core/ui/ui_manager.h"
#include "engine/locale/locales.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "livestream/reward/popup_level_up.h"
#include "livestream/stream/livestream_game_manager.h"

namespace Livestream {

void CompletedPopup::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _adsButton->onClick.Subscribe(this, &CompletedPopup::OnAdsButtonClicked);
    _rewardButton->onClick.Subscribe(this, &CompletedPopup::OnRewardButtonClicked);
}

void CompletedPopup::OnShow() {
    PopupBase::OnShow();
    AudioManager::Instance().PlaySound(ESound::camera);
    _moneyPanel->SetParent(*_header);
    SetInteractButtons(true);
    motion::StartPulse(_adsButton->node(), 0.5f, Ease::OutQuad);
    ShowLiveCount();
    _rewardMover->StartMoveArrow();
}

void CompletedPopup::SetInteractButtons(bool interactable) {
    _adsButton->SetInteractable(interactable);
    _rewardButton->SetInteractable(interactable);
}

void CompletedPopup::ShowLiveCount() {
    CountUp(LivestreamGameManager::Of(*this).CurrentView());
}

void CompletedPopup::CountUp(int audience) {
    // Each share is rounded by itself: an audience of 7 ends as 6 viewers (5.6) and 1 comment
    // (1.4). The label is copied into the callback because the pair it comes from is gone once the
    // loop ends.
    for (const auto& [label, share] : {std::pair(LiveCountText, 0.8f), std::pair(CommentCountText, 0.2f)}) {
        tween::Value(label, 0, static_cast<float>(audience) * share, 2,
                     [label = label](float count) { label->SetText(Locales::Number(std::lround(count))); });
    }
}

void CompletedPopup::OnItemChange(Ref<Node> item) {
    // Without an item the last sum stands, in the field as well as on the label.
    if (!item) return;
    _rewardAdsMoney = item->Get<MultipleReward>()->MultipleTime * GameConfig::DefaultMoneyReward;
    _adsMoneyText->SetText(std::to_string(_rewardAdsMoney));
}

void CompletedPopup::OnAdsButtonClicked() {
    feedback::Tap();
    // The callback reads _rewardAdsMoney when it runs, not when the button is tapped, so it pays
    // the sum held at that moment.
    reward_offer::Ask(
        {_adsButton, _rewardButton}, [this] { OnRewardMoney(_rewardAdsMoney); }, "get_money");
}

void CompletedPopup::OnRewardButtonClicked() {
    feedback::Tap();
    // Locked before the ad is requested, so that a second tap cannot start another offer
    // meanwhile.
    SetInteractButtons(false);
    IronsourceAdsManager::instance->ShowInterstitialAd([this] { OnRewardMoney(GameConfig::DefaultMoneyReward); },
                                                       "get_money_end_live");
}

void CompletedPopup::OnRewardMoney(int amount) {
    if (std::exchange(_isPaid, true)) return;  // The player is paid once, by whichever answer comes first.
    _rewardMover->StopMoveArrow();
    SetInteractButtons(false);
    motion::StopPulse(_adsButton->node());
    MoneyManager::Instance().CollectMoney(amount, MoneyManager::kRewardCoins, [this] { HandleAfterRewardMoney(); });
}

Task CompletedPopup::HandleAfterRewardMoney() {
    co_await Seconds(1);
    GameSession::Current().IsPlayAGame = true;
    // A new level opens its popup, which goes home by its own button; fading here as well would
    // take the scene away beneath it.
    if (ProfileManager::Current().ObtainExperiencePoint()) {
        UiManager->ShowPopup<PopupLevelUp>();
    } else {
        SceneLoader::Current().FadeIn(GameConfig::HomeScene);
    }
}

}  // namespace Livestream
