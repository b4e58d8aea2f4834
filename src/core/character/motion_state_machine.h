// Directs the streamer:
//
//     motion.ChangeState(motion.CoughState, false, {}, [&motion] { motion.ChangeState(motion.IdleState, true); });
#pragma once

#include "core/character/motion_states.h"

namespace Character {

class MotionStateMachine : public Component {
public:
    // Set by the scene.
    Ref<SpineAnimationHandler> _animator;
    Ref<Node> _characterMouth;

    SingleAnimationState IdleState, HappyState, WaitState, DrinkState, SadState, EatDoneState, CoughState;
    RandomAnimationState EatPizzaState, EatFoodState;

    /// That of the game session's main character.
    static MotionStateMachine& OfMainCharacter();

    SpineAnimationHandler& Animator() const { return *_animator; }
    Ref<Node> CharacterMouth() const { return _characterMouth; }
    IState* GetCurrentState() const { return _currentState; }

    /// Entering the current state starts it again. Any change drops the completion callback of the one before.
    void ChangeState(IState& state, bool isLoop, Action onStartCallback = {}, Action onCompleteCallback = {});

    void Created() override;

private:
    IState* _currentState = nullptr;
};

}  // namespace Character

using Character::MotionStateMachine;
