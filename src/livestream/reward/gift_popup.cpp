/*
 * Unwraps a gift in timed steps and pays what its label says when it is claimed. OnShow starts the
 * Unwrap task, which holds back new comments, shrinks the parts to nothing and pops them up in
 * turn, with the close button last. Closing and claiming both go through ReturnToStream, which
 * hides the popup and lets the comments resume if the stream is still showing.
 */
#include "livestream/reward/gift_popup.h"

#include <utility>

#include "core/money/money_manager.h"
#include "core/progress/daily_mission_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/reward_offer.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "livestream/stream/livestream_screen.h"

namespace Livestream {

void GiftPopup::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _closeButton->onClick.Subscribe(this, &GiftPopup::OnButtonCloseClicked);
    _receiveButton->onClick.Subscribe(this, &GiftPopup::OnButtonReceiveClicked);
    OnHide();
}

void GiftPopup::OnHide() {
    PopupBase::OnHide();
    // Without this, a task still waiting would wake up and bring out the remaining parts of a
    // closed gift. OnInit also comes through here, before any Unwrap has been started.
    _unwrapping.Stop();
    motion::StopGlow(_glowEffect);
    motion::StopPulse(_receiveButton->node());
}

LivestreamScreen& GiftPopup::screen() const {
    return *UiManager->GetScreen<LivestreamScreen>();
}

Task GiftPopup::Unwrap() {
    PopupBase::OnShow();
    screen().CommentHandler().IsEnableToSpawnComment = false;
    SetUp();
    motion::PopUp(_title);
    co_await Seconds(GameConfig::DefaultDuration);

    AudioManager::Instance().PlaySound(ESound::special);
    motion::StartGlow(_glowEffect);
    motion::PopUp(_foodImage->node());
    // The waits add up: if DefaultDuration were half a second, the title would start at 0, the
    // food at 0.5, the reward at 1.5 and the close button would come at 3 seconds.
    co_await Seconds(2 * GameConfig::DefaultDuration);

    motion::PopUp(_rewardRectTransform, Ease::OutQuad);
    motion::PopUp(_receiveButton->node(), Ease::OutQuad).OnComplete([this] {
        motion::StartPulse(_receiveButton->node());
    });
    co_await Seconds(1.5);

    SetCloseShown(true);
}

void GiftPopup::SetUp() {
    for (Node* part : {&*_glowEffect, &*_title, &_foodImage->node(), &*_rewardRectTransform, &_receiveButton->node()}) {
        part->SetScale(0);
    }
    SetCloseShown(false);
    _avatarImage->SetSprite(screen().AvatarPanel().GetAvatarSprite());
    // Drawn once and used for both pictures; a second draw could show two different dishes.
    const Sprite& food = _giftData->GetRandomDish().DataSO.Data.FoodSprite;
    _foodIconImage->SetSprite(food);
    _foodImage->SetSprite(food);
}

void GiftPopup::SetCloseShown(bool shown) {
    _closeTextGo->SetActive(shown);
    _closeButton->node().SetActive(shown);
}

void GiftPopup::ReturnToStream() {
    OnHide();
    // The stream can end behind the gift, and then nobody is left to donate.
    screen().CommentHandler().IsEnableToSpawnComment = screen().isShowing;
}

void GiftPopup::OnButtonCloseClicked() {
    feedback::Click();
    ReturnToStream();
}

void GiftPopup::OnButtonReceiveClicked() {
    feedback::Tap();
    reward_offer::Ask(
        {_receiveButton, _closeButton}, [this] { Claim(); }, "claim_gift_ads");
}

void GiftPopup::Claim() {
    // The flag is not cleared again, so one popup object pays at most once, even if the offer
    // answers twice.
    if (std::exchange(_isClaimed, true)) return;
    ReturnToStream();
    DailyMissionManager::Current().ProgressMission(DailyMission::kClaimGift);
    // The label must begin with a number, or stoi throws. It also stops at the first character
    // that is not a digit: "1,200" would pay 1.
    MoneyManager::Instance().CollectMoney(std::stoi(_rewardText->text()));
}

}  // namespace Livestream
