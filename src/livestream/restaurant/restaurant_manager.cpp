/*
 * Swaps the ordering view for the stream and passes the streamer from one motion state to the
 * next. Started must run before any character call, since it fetches the state machine; it also
 * hides her and her background until ShowScreenLive brings them back.
 */
#include "livestream/restaurant/restaurant_manager.h"

#include "core/flow/game_session.h"

namespace Restaurant {
namespace {

void ShowStreamerInHerRoom(bool shown) {
    GameSession::Current().SetActiveCharacter(shown);
    GameSession::Current().SetActiveBackground(shown);
}

}  // namespace

void RestaurantManager::Started() {
    motionStateMachine = MotionStateMachine::OfMainCharacter();
    ShowStreamerInHerRoom(false);
}

void RestaurantManager::ShowScreenLive() {
    ScreenRestaurant->SetActive(false);
    ScreenLive->SetActive(true);
    _popupHeader->SetActiveProfile(true);
    ShowStreamerInHerRoom(true);
}

void RestaurantManager::SetCharacterEat(Action onCompleted) {
    motionStateMachine->ChangeState(motionStateMachine->EatFoodState, false, {}, std::move(onCompleted));
}

void RestaurantManager::SetEatDone(EAnimationSpineType animation) {
    // Set before the change of state, so that the reaction is in place when the state begins.
    motionStateMachine->EatDoneState.SetAnimationType(animation);
    motionStateMachine->ChangeState(motionStateMachine->EatDoneState, false, {}, [this] { SetCharacterIdle(); });
}

}  // namespace Restaurant
