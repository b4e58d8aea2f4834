// What the bubble tea and the burger have in common: a controller walks through a list of steps, each of which offers
// one list of the catalogue, and at the end hands the dish to the game session.
#pragma once

#include "cooking/catalogue/unlock_record.h"
#include "cooking/pipeline/complete_screen.h"
#include "cooking/pipeline/in_game_screen.h"
#include "core/progress/daily_mission_manager.h"

namespace Cooking {

class Step : public Component {
public:
    virtual void OnStart() = 0;
    /// The player has picked this item.
    virtual void OnUpdateStep(int itemID) = 0;
    /// The player has pressed Next. The action may be empty.
    virtual void OnComplete(Action onCompleted) = 0;
};

class GameController : public Component {
public:
    int CurrentStep() const { return _currentStep; }
    int LastItemID() const { return _lastItemID; }
    const BubbleTeaGame::BubbleTeaAsset& catalogue() const { return *_game.catalogue; }
    const ItemAsset& currentList() const { return catalogue().GetItemAsset(_currentStep); }

    // Of the current list.
    bool HasUnlockedItem(int itemID) const { return record().HasUnlockedItem(_currentStep, itemID); }
    virtual void UnlockItem(int itemID) { record().UnlockItem(_currentStep, itemID); }

    void StartGame() { StartStep(0); }
    /// Saves the item as unlocked, and hands it to the current step.
    void CreateItemSelected(int itemID);
    virtual void CompleteCurrentStep(Action onCompleted = {});
    /// After the last step it completes the game, and answers false.
    bool NextStep();
    /// Tells the viewer's order of the last pick.
    void ReportPick() const;

protected:
    /// Where the twins differ.
    struct Game {
        const BubbleTeaGame::BubbleTeaAsset* catalogue = nullptr;
        Ref<BubbleTeaGame::UnlockRecord> record;
        Ref<InGameScreen> inGameScreen;
        Ref<CompleteScreen> completeScreen;
        std::vector<Ref<Step>> steps;
        DailyMission::MissionId mission{};
        Event<int>* stepChanged = nullptr;
        Event<>* completed = nullptr;
    };

    /// Shows the kitchen. The steps are then given their controller, and `StartGame` begins the first.
    void SetUp(Game game);
    BubbleTeaGame::UnlockRecord& record() const { return *_game.record; }
    /// Leaves the dish with the game session, and goes on to another scene.
    static void HandOver(Node& dish, std::string nextScene);

private:
    void StartStep(int index);
    void CompleteGame();
    virtual void OnNextSceneTriggerHandler() = 0;

    Game _game;
    int _currentStep = 0;
    int _lastItemID = 0;
};

}  // namespace Cooking
