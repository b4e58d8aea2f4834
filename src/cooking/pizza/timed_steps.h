// The steps that play by themselves and then show Next.
#pragma once

#include "cooking/pizza/pizza_step_base.h"
#include "engine/locale/localized_string.h"

namespace Pizza {

/// Waits for a tap on the dough, and kneads it.
class StepDough : public PizzaStepBase {
public:
    // Set by the scene.
    LocalizedString _tutorialLocalizedString;
    Sprite _doughCompletedSprite;

    void StartStep() override;
    void Tick() override;

private:
    void PlayAnimationDough();

    bool _isEnableToCheck = false;
};

class StepBakePizza : public PizzaStepBase {
public:
    // Set by the scene.
    Ref<Node> _griller;
    /// Where the pizza sits while it bakes.
    Ref<Node> _grillerContainer;

    void StartStep() override;

private:
    Task Bake();
};

/// Only marks the cuts: the slices are made on stream.
class StepSlicePizza : public PizzaStepBase {
public:
    // Set by the scene.
    Ref<SpriteRenderer> _knife;

    void Initialized(PizzaGameManager& manager) override;
    void StartStep() override;

private:
    Task Slice();
};

}  // namespace Pizza
