/*
 * Moves the cup in and out, and raises or lowers its tea by sliding a mask up and down. The pours
 * share one FillTea and differ only in the level they aim for. The surface that things float at is
 * animated apart from the picture, so a caller has to move both.
 */
#include "cooking/bubble_tea/cup.h"

#include "engine/physics/buoyancy.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/shortcuts.h"

namespace BubbleTeaGame {
namespace {

constexpr Vec2 kSlide{5.5f, 0};
constexpr float kSlideDuration = 0.8f;

}  // namespace

void Cup::Started() {
    SetTeaSprite(_gradientColorChanger->CreateSprite(_teaRenderer->sprite()));
}

void Cup::SetTeaSprite(Sprite sprite) {
    _teaRenderer->SetSprite(std::move(sprite));
}

Tween Cup::OnShow(Vec2 target) {
    tween::Kill(node());
    // With a target x of 0 it starts at 5.5, and OnHide takes it on to -5.5.
    node().SetLocalPosition(target + kSlide);
    return tween::MoveLocal(node(), target, kSlideDuration);
}

Tween Cup::OnHide(Vec2 target) {
    tween::Kill(node());
    return tween::MoveLocal(node(), target - kSlide, kSlideDuration);
}

Tween Cup::FillTea(float amount, float duration, Action onCompleted) {
    // An earlier pour that is still running would fight over the same height.
    tween::Kill(_teaMask);
    return tween::MoveLocalY(_teaMask, amount, duration).OnComplete(std::move(onCompleted));
}

Tween Cup::FillTea(float duration, Action onCompleted) {
    return FillTea(_fillFirstStepAmount, duration, std::move(onCompleted));
}

Tween Cup::FillSecondStepTea(float duration, Action onCompleted) {
    return FillTea(_fillSecondStepAmount, duration, std::move(onCompleted));
}

Tween Cup::UpdateSurface(float targetSurfaceLevel, float duration, Action onCompleted) {
    // The lambdas hold their own reference, and so don't depend on the cup.
    const Ref<Buoyancy> tea = _buoyancyEffector;
    tween::Kill(tea);
    const auto get = [tea] { return tea->surfaceLevel(); };
    const auto set = [tea](float level) { tea->SetSurfaceLevel(level); };
    return tween::To(tea, get, set, targetSurfaceLevel, duration).OnComplete(std::move(onCompleted));
}

// Afterwards rotation, UpdateSurface and the colour changer must not be used. FillTea still works,
// since the mask stays, and drinking relies on that.
void Cup::RemoveCollider() {
    _cupCollider->Destroy();
    _buoyancyCollider->Destroy();
    _buoyancyEffector->Destroy();
    _dragAndRotate->Destroy();
    _gradientColorChanger->Destroy();
}

}  // namespace BubbleTeaGame
