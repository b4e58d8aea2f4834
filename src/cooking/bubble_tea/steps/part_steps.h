// The steps that put a part on the drink. In each the tutorial's hand leads from the strip to Next, and the viewer's
// order hears of the pick.
#pragma once

#include "cooking/bubble_tea/bubble_tea_controller.h"
#include "cooking/bubble_tea/bubble_tea_cup.h"

namespace BubbleTeaGame {

class PartStep : public StepBase {
public:
    void OnStart() override;
    void OnComplete(Action onCompleted) override;

protected:
    BubbleTeaCup& Drink() const { return Controller->TeaCup(); }
    const BaseItemData& Row(int itemID) const { return *Controller->currentList().GetDataByID(itemID); }
    /// Takes the hand from wherever it is, and brings it back on Next.
    void PointAtNext(float delay = 0.5f);

    /// A new part from the picked row. The drink's `current` one goes back to its pool.
    template <class Part>
    Part& ReplacePart(Ref<Part> current, int itemID, Node& holder) {
        if (current) current->DespawnSelf();
        return *CreateItem(Row(itemID).Prefab, holder).template Get<Part>();
    }
};

/// Begins with the first cup in place, so the player may simply go on.
class StepCup : public PartStep {
public:
    void OnStart() override;
    void OnUpdateStep(int itemID) override;
    void OnComplete(Action onCompleted) override;

private:
    Cup& CreateNewCup(int itemID);
    Tween HandleNewCup(int itemID);
    void SetSwapping(bool swapping);

    Vec2 _targetPos{0};
};

/// A step whose picks fall into the tea.
class DropStep : public PartStep {
public:
    /// Set by the scene: where a dispenser would hang.
    Ref<Node> _spawner;

    void OnUpdateStep(int itemID) override;

    Tween ShowSpawner();
    Tween HideSpawner();

protected:
    explicit DropStep(float spawnerDelay) : _spawnerDelay(spawnerDelay) {}

private:
    float _spawnerDelay;
};

/// Pearls add up, for three picks at most.
class StepBubble : public DropStep {
public:
    // Set by the scene.
    Ref<Node> _bubbleHolder;

    StepBubble() : DropStep(0.2f) {}

    void OnStart() override;
    void OnUpdateStep(int itemID) override;
    void OnComplete(Action onCompleted) override;

private:
    void Setup(const Template& pearl);

    int _stepCount = 0;
};

class StepTopping : public DropStep {
public:
    // Set by the scene.
    Ref<Node> _toppingHolder;

    StepTopping() : DropStep(1) {}

    void OnUpdateStep(int itemID) override;
};

/// A step whose last pick stays marked on the strip.
class MarkedStep : public PartStep {
public:
    void OnUpdateStep(int itemID) override;

private:
    virtual void Place(int itemID) = 0;
};

class StepLid : public MarkedStep {
public:
    // Set by the scene.
    Ref<Node> _lidHolder;

private:
    void Place(int itemID) override;
};

class StepStraw : public MarkedStep {
public:
    // Set by the scene.
    Ref<Node> _strawHolder;

    void OnStart() override;

private:
    void Place(int itemID) override;
};

class StepLabel : public MarkedStep {
    void Place(int itemID) override;
};

}  // namespace BubbleTeaGame
