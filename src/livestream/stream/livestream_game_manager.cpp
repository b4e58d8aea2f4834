/*
 * Runs a stream from laying the table to the closing popup. StartGame puts the streamer in idle,
 * serves the dishes with their callbacks and shows the screen; from then on Tick passes presses,
 * drags and releases to the dish under the finger. The dishes call back as they are eaten, which
 * drives the streamer's animation and sounds, marks places in _itemsData as done and, once IsDone
 * agrees, starts EndGame. _isInitialized and _isDone bound the time in which Tick listens, and
 * _characterMotion must be set before StartGame, which uses it at once.
 */
#include "livestream/stream/livestream_game_manager.h"

#include <algorithm>
#include <utility>

#include "cooking/bubble_tea/bubble_tea_cup.h"
#include "cooking/burger/burger.h"
#include "cooking/pizza/pizza_handler.h"
#include "core/flow/game_session.h"
#include "core/progress/daily_mission_manager.h"
#include "core/save/data_user.h"
#include "core/services/service_locator.h"
#include "core/ui/tutorial_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_manager.h"
#include "livestream/reward/completed_popup.h"
#include "livestream/reward/gift_popup.h"
#include "livestream/stream/livestream_screen.h"
#include "sdk/vantor_sdk.h"

namespace Livestream {
namespace {

bool IsFirstStream() {
    return !DataUser::Current().HasCompletedTutorial();
}

}  // namespace

LivestreamGameManager& LivestreamGameManager::Of(const Component& component) {
    return ServiceLocator::ForSceneOf(component).Get<LivestreamGameManager>();
}

LivestreamScreen& LivestreamGameManager::screen() const {
    return *IUIManager::Of(*this).GetScreen<LivestreamScreen>();
}

void LivestreamGameManager::Created() {
    ServiceLocator::ForSceneOf(*this).Register<LivestreamGameManager>(*this);
}

void LivestreamGameManager::Started() {
    GameSession::Current().SetActiveCharacter(true);
    _characterMotion = MotionStateMachine::OfMainCharacter();
    StartGame();
}

int LivestreamGameManager::SetRandomView() {
    return _currentView = Random::Int(GameConfig::MinViewers, GameConfig::MaxViewers);
}

// Laying the table.

void LivestreamGameManager::StartGame() {
    _isInitialized = _isShowedReward = _hasItemAds = false;
    try {
        Idle();
        IsFirstStream() ? SetupForFirstGame() : Setup();
        IUIManager::Of(*this).ShowScreen<LivestreamScreen>();
        // Reached only if nothing above threw. Otherwise the flag stays false and Tick ignores the
        // finger.
        _isInitialized = true;
    } catch (const std::exception& exception) {
        console::Error("Error khi init livestream ne : {}", exception.what());
    }
}

void LivestreamGameManager::Setup() {
    const GameSession& session = GameSession::Current();
    session.Pizza->SetUpPizza().RegisterEatPizza([this] { OnEatingPizza(); }, [this] { OnEatingPizzaCompleted(); });
    Serve(session.Pizza->node(), EItemType::Pizza).SetScale(0.5f);
    ServeBurger(*session.Burger, EItemType::Burger, [this] { OnEatingBurgerCompleted(); }).SetScale(0.3f);
    ServeDrink();
}

void LivestreamGameManager::SetupForFirstGame() {
    const GameSession& session = GameSession::Current();
    ServeDrink();
    ServeBurger(*session.BurgerAds(), EItemType::Burger, [this] { OnEatingBurgerCompleted(); });
    // The tutorial burger takes the pizza's place and the pizza's ending, so finishing it marks
    // Pizza as done and makes the streamer cough.
    ServeBurger(*session.BurgerTutorial(), EItemType::Pizza, [this] { OnEatingPizzaCompleted(); });
    TutorialController::Of(*this).ShowLiveHandTutorial(0);
}

void LivestreamGameManager::ServeDrink() {
    auto& cup = *GameSession::Current().BubbleTeaCup;
    cup.SetEnableCollider(true).RegisterDrink([this] { OnResumeDrink(); }, [this] { OnPauseDink(); },
                                              [this] { OnDrinkCompleted(); });
    Serve(cup.node(), EItemType::BubbleTea).SetScale(0.25f);
}

Node& LivestreamGameManager::ServeBurger(BurgerGame::Burger& burger, EItemType place, Action onEaten) {
    burger.SetEnableCollider(true).RegisterEatBurger([this] { OnEatingBurgerTrigger(); }, std::move(onEaten));
    return Serve(burger.node(), place);
}

Node& LivestreamGameManager::Serve(Node& dish, EItemType place) {
    // The parent is set first, because the local position is measured from it. The dish is
    // returned so that the caller can scale it; the two burgers of the first stream are left at
    // their own scale.
    return dish.SetParent(GetContainer(place)).SetLocalPosition(Vec2(0)).SetActive(true).SetRotation(0);
}

Node& LivestreamGameManager::GetContainer(EItemType type) const {
    const auto item = std::ranges::find(_itemsData, type, &ItemData::ItemType);
    // An entry without a container is treated like a missing one.
    return item != _itemsData.end() && item->Container ? *item->Container : node();
}

// The finger.

void LivestreamGameManager::Tick() {
    if (_isInitialized && !_isDone) BetterTouching();
}

void LivestreamGameManager::BetterTouching() {
    if (Input::pressed()) {
        if (ui::IsPointerOverUi()) {
            // A press on the interface picks up nothing, even if a dish lies beneath it.
            _hitItemStatus = false;
            return;
        }
        if (const Ref<Collider> hit = Physics::OverlapPoint(Input::worldPoint())) {
            // CheckHit overwrites _draggable even when the collider belongs to no dish, and the
            // dish pressed before is then forgotten. A press that meets no collider leaves it as
            // it was.
            _hitItemStatus = CheckHit(*hit, _draggable);
            if (_hitItemStatus) {
                // With its container, so that it is carried in front of the other dishes.
                _draggable.As<Component>()->node().parent()->MoveToFront();
                _draggable->OnMouseDownHandle();
            }
            TutorialController::Of(*this).HideHandTutorial();
        }
    }
    // This comes before the drag below: LetGo clears _hitItemStatus, so a dish is not dragged once
    // more in the frame in which it is dropped.
    if (Input::released()) LetGo();
    if (Input::held() && _hitItemStatus) {
        // The mouth's position is asked for anew each time, so the dish is given where the mouth
        // is now and not where it was when the press began.
        _draggable->OnMouseDragHandle(_characterMotion->CharacterMouth()->worldPosition());
    }
}

void LivestreamGameManager::LetGo() {
    if (_draggable) _draggable->OnMouseUpHandle();
    _hitItemStatus = false;
}

// A finger that is lifted while the game is suspended is never seen to go, and its dish would hang in the air.
void LivestreamGameManager::AppFocused(bool focused) {
    if (!focused && _hitItemStatus && !_isDone) LetGo();
}

bool LivestreamGameManager::CheckHit(const Collider& hit, Ref<IDraggable>& draggable) {
    draggable = hit.node().Get<IDraggable>();
    return static_cast<bool>(draggable);
}

// The streamer.

void LivestreamGameManager::Idle() {
    _characterMotion->ChangeState(_characterMotion->IdleState, true);
}

void LivestreamGameManager::React(Character::IState& reaction) {
    _characterMotion->ChangeState(reaction, false, {}, [this] { Idle(); });
}

void LivestreamGameManager::Chew() {
    _characterMotion->ChangeState(
        _characterMotion->EatFoodState, false, [] { AudioManager::Instance().PlaySound(ESound::eating); },
        [this] {
            AudioManager::Instance().StopSound(ESound::eating);
            Idle();
        });
}

// Waits a second, then silences the chewing, whether or not Chew's own callback has done so, and
// lets the streamer react. The reaction is held by reference across the wait and has to outlive
// it; the callers pass states that belong to _characterMotion.
Task LivestreamGameManager::Swallow(EItemType place, Character::IState& reaction) {
    co_await Seconds(1);
    AudioManager::Instance().StopSound(ESound::eating);
    React(reaction);
    SetDoneItem(place);
    if (IsDone()) EndGame();
}

void LivestreamGameManager::OnResumeDrink() {
    _characterMotion->ChangeState(_characterMotion->DrinkState, true);
    AudioManager::Instance().PlaySound(ESound::drinking, 1, 0, true);
}

void LivestreamGameManager::OnPauseDink() {
    Idle();
    AudioManager::Instance().StopSound(ESound::drinking);
}

void LivestreamGameManager::OnDrinkCompleted() {
    AudioManager::Instance().StopSound(ESound::drinking);
    // The place is marked before IsDone counts, or the last dish would not end the stream. Unlike
    // Swallow, this happens without a wait.
    SetDoneItem(EItemType::BubbleTea);
    React(_characterMotion->HappyState);
    if (IsDone()) EndGame();
}

// The end.

void LivestreamGameManager::SetDoneItem(EItemType type) {
    const auto item = std::ranges::find(_itemsData, type, &ItemData::ItemType);
    if (item == _itemsData.end()) return console::Error("Null in inspector");
    item->IsDone = true;
    // The exchange sets the flag and yields its old value. The first finished dish finds false and
    // goes on to the gift; the second finds true and stops here, already marked as done.
    if (std::exchange(_isShowedReward, true)) return;
    screen().CommentHandler().Refresh();
    IUIManager::Of(*this).ShowPopup<GiftPopup>();
}

bool LivestreamGameManager::IsDone() const {
    const auto done = std::ranges::count(_itemsData, true, &ItemData::IsDone);
    // With three places, the first stream ends after 2 dishes while the extra one is locked, and
    // after 3 once SetHasItemAds(true) was called. Later streams need every place.
    return done == (IsFirstStream() && !_hasItemAds ? 2 : std::ssize(_itemsData));
}

Task LivestreamGameManager::EndGame() {
    // Only the first call gets past this line, so the mission and the popup come once even if
    // IsDone is found true again. Setting the flag also makes Tick ignore the finger during the
    // wait below.
    if (std::exchange(_isDone, true)) co_return;
    // The extra dish is closed off before the wait, both its button and its collider, so that it
    // cannot be unlocked or eaten once the end has begun. Its burger may be null, hence the test.
    screen().SetActiveButtonAds(false);
    if (const auto extra = GameSession::Current().BurgerAds()) extra->SetEnableCollider(false);
    co_await Seconds(3);

    Refresh();
    console::Log("End game");
    DailyMissionManager::Current().ProgressMission(DailyMission::kEndLiveStream);
    IUIManager::Of(*this).HideScreen<LivestreamScreen>();
    IUIManager::Of(*this).ShowPopup<CompletedPopup>();
    VantorSDK::instance->LogSessionPlay("livestream_play");
}

void LivestreamGameManager::Refresh() {
    const GameSession& session = GameSession::Current();
    _characterMotion->Animator().PauseAnimation();
    session.BubbleTeaCup->Refresh();
    // Must choose the same dishes that StartGame served. The tutorial therefore may not be
    // recorded as completed before this point, or the dishes of an ordinary stream would be
    // refreshed instead.
    if (IsFirstStream()) {
        session.BurgerTutorial()->Refresh();
        session.BurgerAds()->Refresh();
    } else {
        session.Burger->Refresh();
        session.Pizza->Refresh();
    }
}

}  // namespace Livestream
