/*
 * Starts animations on the node's skeleton and passes its start and completion events on to one
 * waiting callback each. Every request goes through Begin, which subscribes on first use. Pausing
 * and resuming only switch the track's time scale between 0 and 1.
 */
#include "core/character/spine_animation_handler.h"

#include <utility>

#include "engine/base/console.h"
#include "engine/scene/scene.h"

void SpineAnimationHandler::Started() {
    if (PlayOnAwake) Begin(AnimationPlayOnAwake, IsLoop);
}

void SpineAnimationHandler::SetAnimation(EAnimationSpineType type, bool isLoop) {
    Begin(type, isLoop);
    PauseAnimation();
}

void SpineAnimationHandler::SetAnimation(EAnimationSpineType type, bool isLoop, Action onCompleted) {
    // The waiting callback is copied into the new one before it is overwritten, so both run, the
    // older first.
    OnCompletedAnimation = WhileAlive(scene::Root(), [first = OnCompletedAnimation, then = std::move(onCompleted)] {
        Run(first);
        Run(then);
    });
    SetAnimation(type, isLoop);
}

void SpineAnimationHandler::PlayAnimation(EAnimationSpineType type, bool isLoop) {
    Begin(type, isLoop);
    // Begin leaves the time scale alone, so an earlier pause has to be lifted here.
    PlayAnimation();
}

void SpineAnimationHandler::PlayAnimation(EAnimationSpineType type, bool isLoop, Action onCompleted) {
    // The streamer outlives the scenes that direct her.
    OnCompletedAnimation = WhileAlive(scene::Root(), std::move(onCompleted));
    PlayAnimation(type, isLoop);
}

void SpineAnimationHandler::PlayAnimation(EAnimationSpineType type, bool isLoop, Action onStart, Action onCompleted) {
    // Stored before the animation begins, so that it is in place when the start event comes.
    OnStartAnimation = std::move(onStart);
    PlayAnimation(type, isLoop, std::move(onCompleted));
}

void SpineAnimationHandler::Begin(EAnimationSpineType type, bool isLoop) {
    // Not on creation: a hidden figure is posed before it has ever been active.
    if (!std::exchange(_listening, true)) {
        // Emptied as it is run, so a later start does not run it again.
        skeleton().onStart.Subscribe(this, [this] { Run(std::exchange(OnStartAnimation, nullptr)); });
        skeleton().onComplete.Subscribe(this, &SpineAnimationHandler::AnimationCompleted);
    }
    skeleton().SetAnimation(NameOf(type), isLoop);
}

void SpineAnimationHandler::AnimationCompleted() {
    // Pausing comes before the callback; the other way round it would stop an animation that the
    // callback had just started.
    if (std::exchange(_stopWhenComplete, false)) PauseAnimation();
    // Taken out first, so that a callback which plays the next animation keeps its own callback.
    Run(std::exchange(OnCompletedAnimation, nullptr));
}

void SpineAnimationHandler::GetAllAnimationName() const {
    std::string names;
    for (const std::string& name : skeleton().animationNames()) names += name + ',';
    console::Error("{}", names);
}
