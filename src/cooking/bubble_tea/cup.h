// The vessel of a drink, with the tea in it.
#pragma once

#include "cooking/bubble_tea/drag_and_rotate.h"
#include "cooking/bubble_tea/gradient_color_changer.h"
#include "core/pool/pool_element.h"

namespace engine {
class Buoyancy;
}

namespace BubbleTeaGame {

class Cup : public PoolElement {
public:
    // Set by the scene.
    Ref<Collider> _cupCollider;
    Ref<Collider> _buoyancyCollider;
    Ref<Buoyancy> _buoyancyEffector;
    Ref<SpriteRenderer> _teaRenderer;
    /// Its local y is the level of the tea.
    Ref<Node> _teaMask;
    Ref<DragAndRotate> _dragAndRotate;
    Ref<BubbleTeaGame::GradientColorChanger> _gradientColorChanger;
    Ref<Node> _labelHolder;
    float _fillFirstStepAmount = 0;
    float _fillSecondStepAmount = 0;

    Ref<BubbleTeaGame::GradientColorChanger> GradientColorChanger() const { return _gradientColorChanger; }
    Ref<Node> LabelHolder() const { return _labelHolder; }
    float FillSecondStepAmount() const { return _fillSecondStepAmount; }
    float TeaLevel() const { return _teaMask->localPosition().y; }
    bool IsEmptyTeaInCup() const { return TeaLevel() <= 0; }

    void SetTeaSprite(Sprite sprite);
    void SetActiveRotate(bool active) { _dragAndRotate->SetActiveRotate(active); }

    /// Slides in from the right of `target`, or out to its left.
    Tween OnShow(Vec2 target);
    Tween OnHide(Vec2 target);

    Tween FillTea(float amount, float duration, Action onCompleted = {});
    /// To the level of the first pour.
    Tween FillTea(float duration, Action onCompleted = {});
    Tween FillSecondStepTea(float duration, Action onCompleted = {});
    /// Moves the surface that things float at.
    Tween UpdateSurface(float targetSurfaceLevel, float duration, Action onCompleted = {});

    /// Leaves only its picture and its level.
    void RemoveCollider();

    void Started() override;
};

}  // namespace BubbleTeaGame
