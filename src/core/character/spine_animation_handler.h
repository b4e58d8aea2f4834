// Plays the animations of the skeleton on its node. It holds one start callback and one completion callback at a
// time: each runs at most once, and never if a newer request has replaced it or its scene has gone.
#pragma once

#include "core/character/animation_type.h"
#include "engine/skeleton/skeleton.h"
#include "framework/prelude.h"

class SpineAnimationHandler : public Component {
public:
    // Set by the scene.
    bool PlayOnAwake = false;
    bool IsLoop = false;
    EAnimationSpineType AnimationPlayOnAwake = EAnimationSpineType::idle;

    /// For its sorting, masking and speed.
    Skeleton& skeleton() const { return *node().Get<Skeleton>(); }

    /// Shows the first pose, paused.
    void SetAnimation(EAnimationSpineType type, bool isLoop);
    /// The same; `onCompleted` runs after whatever callback is already waiting.
    void SetAnimation(EAnimationSpineType type, bool isLoop, Action onCompleted);

    /// Leaves the waiting callbacks as they are.
    void PlayAnimation(EAnimationSpineType type, bool isLoop);
    void PlayAnimation(EAnimationSpineType type, bool isLoop, Action onCompleted);
    void PlayAnimation(EAnimationSpineType type, bool isLoop, Action onStart, Action onCompleted);
    /// Goes on from where it was paused.
    void PlayAnimation() { skeleton().SetTrackTimeScale(1); }
    void PauseAnimation() { skeleton().SetTrackTimeScale(0); }
    void StopWhenCompleteAnimation() { _stopWhenComplete = true; }
    void ClearCallback() { OnCompletedAnimation = nullptr; }

    void SetSkin(std::string_view skinName) { skeleton().SetSkin(skinName); }
    void SetLoop(bool isLooping) { skeleton().SetLoop(isLooping); }
    float GetAnimationLength(EAnimationSpineType type) const { return skeleton().AnimationLength(NameOf(type)); }
    /// Writes them to the console.
    void GetAllAnimationName() const;

    void Started() override;

private:
    void Begin(EAnimationSpineType type, bool isLoop);
    void AnimationCompleted();

    Action OnStartAnimation;
    Action OnCompletedAnimation;
    bool _stopWhenComplete = false;
    bool _listening = false;
};
