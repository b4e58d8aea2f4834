/*
 * Moves nodes with scale and rotation tweens. A tween cut short can leave a node at any size, so
 * the pop-up, pulse and jiggle set a known scale before they start.
 */
#include "core/ui/motion.h"

#include "engine/tween/shortcuts.h"

namespace motion {

Tween PopUp(Ref<Node> node, Ease ease, float duration) {
    tween::Kill(node);
    node->SetScale(0);
    return tween::Scale(node, 1, duration).SetEase(ease);
}

void StartPulse(Ref<Node> node, float duration, Ease ease) {
    StopPulse(node);
    tween::Scale(node, 1.1f, duration).SetEase(ease).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void StopPulse(Ref<Node> node) {
    tween::Kill(node);
    node->SetScale(1);
}

void Jiggle(Ref<Node> node) {
    StopPulse(node);
    tween::PunchScale(node, 0.1f, 0.2f);
}

void StartGlow(Ref<Node> glow) {
    tween::Kill(glow);
    // Growth starts from the present scale, so it shows only if the rays were shrunk before, as
    // `StopGlow` leaves them.
    tween::Scale(glow, 1, GameConfig::DefaultDuration).OnComplete([glow] {
        tween::RotateFullTurns(glow, -360, 10).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    });
}

void StopGlow(Ref<Node> glow) {
    tween::Kill(glow);
    glow->SetRotation(0).SetScale(0);
}

}  // namespace motion
