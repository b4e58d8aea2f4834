// The steps of the burger game, one for each layer.
#pragma once

#include "cooking/burger/burger_controller.h"
#include "cooking/burger/sauce.h"

namespace BurgerGame {

/// A pick drops that ingredient onto the stack, in place of the step's last one.
class StepBase : public Cooking::Step {
public:
    /// Set by the scene: where the ingredient settles.
    Ref<Node> Point;

    virtual void OnInit(BurgerController& controller);
    void OnStart() override;
    void OnUpdateStep(int itemID) override;
    void OnComplete(Action onCompleted) override;

protected:
    Node& CreateNewItem(int itemID);
    virtual void SetupItem(Node& item) { Drop(item, 0); }
    /// It appears `aside` from its point, hops up, and falls into place.
    void Drop(Node& item, float aside);

    Ref<Node> CurrentItem;
    Ref<BurgerGame::ScreenInGame> Screen;
    Ref<BubbleTeaGame::BaseItemPanel> ItemPanel;

private:
    Node& CreateItem(const Template& prefab, Node& parent);

    Ref<BurgerController> Controller;
    Tween ItemSequence;
};

/// Lays the first bun by itself, unless the player is quicker.
class StepBottomBun : public StepBase {
public:
    void OnStart() override;

private:
    Task PrePick(int itemID);
};

class StepMeat : public StepBase {};
class StepCheese : public StepBase {};
class StepVegetable : public StepBase {};
class StepTopBun : public StepBase {};

/// Spawns nothing: a pick squeezes that sauce anew, and Next waits until it is done.
class StepSauce : public StepBase {
public:
    // Set by the scene.
    Ref<Sauce> _sauce;

    void OnInit(BurgerController& controller) override;
    void OnStart() override;
    void OnUpdateStep(int itemID) override;

private:
    void OnSauceAnimationComplete();
};

/// Comes in from the side, and stays tilted.
class StepDecor : public StepBase {
public:
    static constexpr float kTilt = -35;

private:
    void SetupItem(Node& item) override { Drop(item.SetRotation(kTilt), 1.5f); }
};

}  // namespace BurgerGame
