// What the streamer can be doing. A state plays an animation when it is entered and pauses it when it is left.
#pragma once

#include "core/character/spine_animation_handler.h"

namespace Character {

class MotionStateMachine;

class IState {
public:
    virtual ~IState() = default;
    virtual void Update() = 0;
    virtual void Exit() = 0;
    virtual void Enter(bool isLoop, Action OnStart = {}, Action OnEnd = {}) = 0;
};

class BaseState : public IState {
public:
    virtual BaseState& Initialize(Ref<MotionStateMachine> motion, Ref<SpineAnimationHandler> handler);
    virtual BaseState& SetAnimationType(EAnimationSpineType type);
    virtual BaseState& SetAnimationTypes(const std::vector<EAnimationSpineType>& /*types*/) { return *this; }

    void Update() override {}
    void Exit() override { Animator->PauseAnimation(); }

protected:
    Ref<MotionStateMachine> Motion;
    Ref<SpineAnimationHandler> Animator;
    EAnimationSpineType SingleAnimationType = EAnimationSpineType::cold;
};

class SingleAnimationState : public BaseState {
public:
    void Enter(bool isLoop, Action OnStart = {}, Action OnEnd = {}) override;
};

/// Draws one of its animations each time it is entered.
class RandomAnimationState : public BaseState {
public:
    BaseState& SetAnimationTypes(const std::vector<EAnimationSpineType>& types) override;
    void Enter(bool isLoop, Action OnStart = {}, Action OnEnd = {}) override;

private:
    std::vector<EAnimationSpineType> _animationSpineTypes;
};

}  // namespace Character
