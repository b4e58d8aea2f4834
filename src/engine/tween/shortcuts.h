// The everyday tweens. Those of a transform have its node as their target; fades and fills have the component.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine::tween {

Tween MoveWorld(Ref<Node> node, Vec2 end, float duration);
Tween MoveWorldY(Ref<Node> node, float end, float duration);
Tween MoveLocal(Ref<Node> node, Vec2 end, float duration);
Tween MoveLocalX(Ref<Node> node, float end, float duration);
Tween MoveLocalY(Ref<Node> node, float end, float duration);
Tween MoveAnchored(Ref<Node> node, Vec2 end, float duration);
Tween MoveAnchoredX(Ref<Node> node, float end, float duration);
Tween MoveAnchoredY(Ref<Node> node, float end, float duration);

Tween Scale(Ref<Node> node, Vec2 end, float duration);
Tween Scale(Ref<Node> node, float end, float duration);

/// To a local angle, the short way round.
Tween Rotate(Ref<Node> node, float degrees, float duration);
/// To a local angle through all the turns that lie between.
Tween RotateFullTurns(Ref<Node> node, float degrees, float duration);

// These three swing about where the node rests and end there, even when they are killed.

/// `vibrato` is swings a second; `elasticity` is how far, from 0 to 1, it swings to the other side.
Tween PunchScale(Ref<Node> node, float amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<Node> node, Vec2 amount, float duration, int vibrato = 10, float elasticity = 1);
/// Each swing goes back across the last, give or take `randomness` degrees, and fades out.
Tween ShakePosition(Ref<Node> node, float strength, float duration, int vibrato = 10, float randomness = 90);

/// For anything with an alpha: a sprite, an image, a text, a canvas group.
template <class T>
Tween Fade(Ref<T> target, float end, float duration) {
    return To(
        target, [target] { return target->alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, end,
        duration);
}

template <class T>
Tween Fill(Ref<T> image, float end, float duration) {
    return To(
        image, [image] { return image->fill(); }, [image](float fill) { image->SetFill(fill); }, end, duration);
}

}  // namespace engine::tween
