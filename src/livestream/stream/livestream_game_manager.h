// One stream. It lays the table with what was cooked, lets the finger carry each dish to the streamer's mouth, and
// ends the show when enough has been eaten. In the first stream, two ready-made burgers join the bubble tea.
#pragma once

#include "cooking/draggable.h"
#include "core/character/motion_state_machine.h"

namespace BurgerGame {
class Burger;
}

namespace Livestream {

class LivestreamScreen;

class LivestreamGameManager : public Component {
public:
    enum class EItemType { Pizza, BubbleTea, Burger };

    /// A place on the table.
    struct ItemData {
        EItemType ItemType;
        Ref<Node> Container;
        bool IsDone = false;
    };

    // Set by the scene: one of each type.
    std::vector<ItemData> _itemsData;

    /// The one of this component's scene.
    static LivestreamGameManager& Of(const Component& component);

    /// The audience that the stream began with.
    int CurrentView() const { return _currentView; }
    int SetRandomView();
    /// The extra dish of the first stream has been unlocked, and so has to be eaten too.
    void SetHasItemAds(bool hasItemAds) { _hasItemAds = hasItemAds; }

    void StartGame();
    /// The manager's own node if the table has no such place.
    Node& GetContainer(EItemType type) const;
    /// The first dish that is finished brings the gift.
    void SetDoneItem(EItemType type);
    bool IsDone() const;

    void Created() override;
    void Started() override;
    void Tick() override;
    void AppFocused(bool focused) override;
    void Destroyed() override { tween::KillAll(); }

private:
    LivestreamScreen& screen() const;

    void Setup();
    void SetupForFirstGame();
    void ServeDrink();
    Node& ServeBurger(BurgerGame::Burger& burger, EItemType place, Action onEaten);
    Node& Serve(Node& dish, EItemType place);

    void BetterTouching();
    void LetGo();
    static bool CheckHit(const Collider& hit, Ref<IDraggable>& draggable);

    void OnEatingPizza() { Chew(); }
    void OnEatingPizzaCompleted() { Swallow(EItemType::Pizza, _characterMotion->CoughState); }
    void OnEatingBurgerTrigger() { Chew(); }
    void OnEatingBurgerCompleted() { Swallow(EItemType::Burger, _characterMotion->HappyState); }
    void OnResumeDrink();
    void OnPauseDink();
    void OnDrinkCompleted();

    void Chew();
    Task Swallow(EItemType place, Character::IState& reaction);
    void Idle();
    void React(Character::IState& reaction);

    Task EndGame();
    void Refresh();

    Ref<MotionStateMachine> _characterMotion;
    /// The dish that was last pressed. It hears every release, wherever that press began.
    Ref<IDraggable> _draggable;
    int _currentView = 0;
    bool _isInitialized = false;
    /// The present press began on a dish.
    bool _hitItemStatus = false;
    bool _isDone = false;
    bool _isShowedReward = false;
    bool _hasItemAds = false;
};

}  // namespace Livestream
