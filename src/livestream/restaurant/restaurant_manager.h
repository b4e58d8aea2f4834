// The restaurant has two views: the belt, where a meal is ordered, and the stream, where it is eaten. This switches
// from one to the other, and directs the streamer at her table.
#pragma once

#include "core/character/motion_state_machine.h"
#include "core/services/mono_singleton.h"

namespace Restaurant {

/// The top row of both views. Only the stream shows the player's profile.
class PopupHeader : public Component {
public:
    // Set by the scene.
    Ref<Node> _profile;

    void SetActiveProfile(bool active) { _profile->SetActive(active); }

    void Started() override { SetActiveProfile(false); }
};

class RestaurantManager : public MonoSingleton<RestaurantManager> {
public:
    // Set by the scene.
    Ref<Node> ScreenLive;
    Ref<Node> ScreenRestaurant;
    Ref<PopupHeader> _popupHeader;

    void ShowScreenLive();

    void SetCharacterIdle() { motionStateMachine->ChangeState(motionStateMachine->IdleState, true); }
    void SetCharacterHappy() { motionStateMachine->ChangeState(motionStateMachine->HappyState, true); }
    void SetCharacterWaitToEat() { motionStateMachine->ChangeState(motionStateMachine->WaitState, true); }
    void SetCharacterEat(Action onCompleted);
    /// Her reaction to what she has eaten; then she is idle again.
    void SetEatDone(EAnimationSpineType animation);

    void Started() override;
    void Destroyed() override { tween::KillAll(); }

private:
    Ref<MotionStateMachine> motionStateMachine;
};

}  // namespace Restaurant
