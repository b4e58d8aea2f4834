// Runs the bubble-tea game.
#pragma once

#include "cooking/bubble_tea/bubble_tea_screens.h"
#include "cooking/pipeline/game_controller.h"
#include "core/services/mono_singleton.h"
#include "core/ui/tutorial_controller.h"

namespace BubbleTeaGame {

class BubbleTeaController;
class BubbleTeaCup;

/// Offers its list with a hint, and shows Next after a pick. Each step places its own part.
class StepBase : public Cooking::Step {
public:
    // Set by the scene.
    LocalizedString DescriptionLocalized;

    virtual void OnInit(BubbleTeaController& controller);
    void OnStart() override;
    void OnUpdateStep(int itemID) override;
    void OnComplete(Action onCompleted) override;

protected:
    /// From the pool, at the world's origin.
    virtual Node& CreateItem(const Template& prefab, Node& parent);

    Ref<BubbleTeaController> Controller;
    Ref<BubbleTeaGame::ScreenInGame> ScreenInGame;
    Ref<::TutorialController> TutorialController;
};

class BubbleTeaController : public MonoSingleton<BubbleTeaController, Cooking::GameController> {
public:
    static inline Event<> OnGameCompleted;
    static inline Event<int> OnStepChanged;

    // Set by the scene.
    Ref<BubbleTeaCup> _teaCup;
    std::vector<Ref<StepBase>> _stepList;

    BubbleTeaCup& TeaCup() const;
    const std::vector<Ref<StepBase>>& StepList() const { return _stepList; }

    bool IsBeverageStep() const { return currentList().Name == ItemAsset::kBeverage; }
    void UnlockItem(int itemID) override;
    /// A tea that is unlocked for one pour is there for all of them.
    void UnlockBeverageItems(int itemID);
    void ResetTeaCupPositon();

    void Started() override;

private:
    void OnNextSceneTriggerHandler() override;
};

}  // namespace BubbleTeaGame
