/*
 * Animates the stream, drops, contents and shadow around the drink by reading the current cup
 * afresh, so that they follow it when it changes or its level moves. Pour, Ebb and UnderCup work
 * on every Animate, while Plop waits for something to enter the liquid's trigger.
 */
#include "scenes/bubble_tea/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "scenes/bubble_tea/measures.h"
#include "scenes/common/world.h"

namespace scenes::tea {

void Pour::Enabled() {
    _age = 0;
    // Applies the zero length at once, so that a restarted stream does not show its old full
    // length first.
    Animate();
}

void Pour::Animate() {
    constexpr float kFallTime = 0.12f;
    _age += Time::delta();
    node().SetScale({1, std::min(_age / kFallTime, 1.f)});
    _splash->node().SetActive(_age >= kFallTime);

    // Near the floor, the narrow cups have room for only a small splash.
    const float level = _drink->CurrentCup()->TeaLevel();
    const float size = std::min(0.45f + level * 0.6f, 1.f);
    const float beat = 0.12f * std::sin(_age * 34);
    _splash->node()
        .SetWorldPosition(Units(kBase) + Vec2(0, level - Units(8)))
        .SetScale(size * Vec2(1 - beat, 1 + beat));
    _splash->SetColor(_stream->color());
}

void Plop::TriggerEntered(Collider& other) {
    const Ref<Body> body = other.node().Get<Body>();
    // Slow movement, such as bobbing at the surface, throws up no drops.
    if (!body || body->velocity().y > -1.5f) return;
    const Texture& tea = *_tea->sprite().texture();
    _drops->SetColor(tea.GetPixel(0, tea.height() - 1));
    _drops->Play();
}

void Ebb::Animate() {
    const Ref<BubbleTeaGame::Cup> cup = _drink->CurrentCup();
    if (!cup) return;
    // A cup filled beyond the second level still counts as 1, so nothing grows past its full size.
    const float share = std::clamp(cup->TeaLevel() / cup->FillSecondStepAmount(), 0.f, 1.f);
    node().SetScale(share);
    if (share == 1) return;

    // Towards the middle of the base, which keeps them clear of the walls.
    const Affine base = node().parent()->worldMatrix();
    for (const auto& pearl : _drink->Bubbles()) {
        const Vec2 at = base.Inverse() * pearl->node().worldPosition();
        // Scaling both coordinates moves the pearl along the line to the base's middle: from (2,
        // 4) with the tea at 3, it lands on (1.5, 3).
        if (at.y > cup->TeaLevel()) pearl->node().SetWorldPosition(base * (at * cup->TeaLevel() / at.y));
    }
}

void UnderCup::Animate() {
    const Ref<BubbleTeaGame::Cup> cup = _drink ? _drink->CurrentCup() : nullptr;
    if (cup) node().SetWorldPosition(cup->node().localPosition() + Units(kBase));
}

}  // namespace scenes::tea
