// One step of making the pizza. Its node is active only while it runs, and it ends when the player presses Next.
#pragma once

#include "framework/prelude.h"

namespace Pizza {

class PizzaGameManager;
class ScreenInGame;

class PizzaStepBase : public Component {
public:
    virtual void Initialized(PizzaGameManager& manager);
    virtual void StartStep() { node().SetActive(true); }
    /// The next step starts within `onDone`.
    virtual void EndStep(const Action& onDone);

protected:
    Ref<PizzaGameManager> GameManager;
    Ref<Pizza::ScreenInGame> ScreenInGame;
};

/// A step in which nothing happens. It shows no Next either, so the kitchen does without it.
class StepCompleted : public PizzaStepBase {};

}  // namespace Pizza
