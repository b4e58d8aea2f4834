/*
 * Gives each of the character's states its animation on creation, then moves from one state to
 * another on request. The states share one animator, so the order of leaving and entering matters.
 */
#include "core/character/motion_state_machine.h"

#include "core/flow/game_session.h"

namespace Character {

MotionStateMachine& MotionStateMachine::OfMainCharacter() {
    return *GameSession::Current().MainCharacter()->Get<MotionStateMachine>();
}

void MotionStateMachine::Created() {
    using enum EAnimationSpineType;
    IdleState.Initialize(this, _animator).SetAnimationType(idle);
    // Initialize returns the base type, but SetAnimationTypes is virtual, so the list still
    // reaches the random state.
    EatPizzaState.Initialize(this, _animator).SetAnimationTypes({eat1, eat2, eat3, eat4, eat5, eat6});
    HappyState.Initialize(this, _animator).SetAnimationType(happy);
    EatFoodState.Initialize(this, _animator)
        .SetAnimationTypes({eat_food1, eat_food2, eat_food5, eat_food6, eat_food3, eat_food4});
    WaitState.Initialize(this, _animator).SetAnimationType(ready_to_eat);
    DrinkState.Initialize(this, _animator).SetAnimationType(drink);
    SadState.Initialize(this, _animator).SetAnimationType(sad);
    EatDoneState.Initialize(this, _animator).SetAnimationType(cold);
    CoughState.Initialize(this, _animator).SetAnimationType(cough);
}

void MotionStateMachine::ChangeState(IState& state, bool isLoop, Action onStartCallback, Action onCompleteCallback) {
    // Must come before Enter: leaving pauses the shared animator, and would otherwise freeze the
    // animation just started.
    if (_currentState) _currentState->Exit();
    _currentState = &state;
    state.Enter(isLoop, std::move(onStartCallback), std::move(onCompleteCallback));
}

}  // namespace Character
