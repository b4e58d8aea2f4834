/*
 * Turns entering a state into a request to the shared animator, for either a fixed animation or
 * one drawn from a list. The setters return the state itself so that setup can be chained.
 */
#include "core/character/motion_states.h"

#include "framework/frame_work_utility.h"

namespace Character {

BaseState& BaseState::Initialize(Ref<MotionStateMachine> motion, Ref<SpineAnimationHandler> handler) {
    Motion = motion;
    Animator = handler;
    return *this;
}

BaseState& BaseState::SetAnimationType(EAnimationSpineType type) {
    SingleAnimationType = type;
    return *this;
}

void SingleAnimationState::Enter(bool isLoop, Action OnStart, Action OnEnd) {
    Animator->PlayAnimation(SingleAnimationType, isLoop, std::move(OnStart), std::move(OnEnd));
}

BaseState& RandomAnimationState::SetAnimationTypes(const std::vector<EAnimationSpineType>& types) {
    _animationSpineTypes = types;
    return *this;
}

void RandomAnimationState::Enter(bool isLoop, Action OnStart, Action OnEnd) {
    // The draw is made here, once per entry, so a looping state repeats the same animation until
    // it is entered again.
    Animator->PlayAnimation(FrameWorkUtility::PickRandom(_animationSpineTypes), isLoop, std::move(OnStart),
                            std::move(OnEnd));
}

}  // namespace Character
