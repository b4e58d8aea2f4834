/*
 * Wires the popup for a too dear order to its exits and fits the shared completed popup to a meal.
 * Closing the first leaves the order as it stands, while its other two buttons leave the scene.
 */
#include "livestream/restaurant/popups.h"

#include "core/flow/scene_loader.h"
#include "core/ui/feedback.h"
#include "engine/ui/button.h"
#include "livestream/restaurant/restaurant_handler.h"

namespace Restaurant {

void PopupEnoughMoney::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _btnClose->onClick.Subscribe(this, &PopupEnoughMoney::OnBtnCloseClicked);
    _btnLive->onClick.Subscribe(this, &PopupEnoughMoney::OnBtnLiveClicked);
    _btnJob->onClick.Subscribe(this, &PopupEnoughMoney::OnBtnJobClicked);
    OnHide();
}

void PopupEnoughMoney::OnBtnCloseClicked() {
    feedback::Click();
    OnHide();
}

void PopupEnoughMoney::OnBtnLiveClicked() {
    feedback::Tap();
    SceneLoader::Current().FadeIn(GameConfig::HomeScene);
}

void PopupEnoughMoney::OnBtnJobClicked() {
    feedback::Tap();
    SceneLoader::Current().FadeIn(GameConfig::JobGameScene);
}

// The base's OnShow already calls ShowLiveCount, which lands in the override below, so the count
// of the random audience is set going before the plates are refilled.
void PopupCompleted::OnShow() {
    CompletedPopup::OnShow();
    _popupHeader->SetActiveProfile(true);
    RestaurantManager::Instance().SetCharacterIdle();
    RestaurantHandler::Of(*this).Refresh();
}

void PopupCompleted::ShowLiveCount() {
    CountUp(Random::Int(GameConfig::MinViewers, GameConfig::MaxViewers));
}

}  // namespace Restaurant
