/*
 * Runs an order from the first tap on the belt to the served table. Each accepted tap fills or
 * frees one place in dishesOnConveyor, and the count, the price and the pay button's look are then
 * worked out afresh from that array. Paying needs a full table and enough money; it locks the
 * view, takes the price and hands Serve to the scene loader. OnInit has to run before Of can find
 * this handler, because it does the registering.
 */
#include "livestream/restaurant/restaurant_handler.h"

#include <algorithm>

#include "core/flow/scene_loader.h"
#include "core/money/money_manager.h"
#include "core/money/resource_report.h"
#include "core/save/data_user.h"
#include "core/services/service_locator.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "livestream/restaurant/popups.h"
#include "sdk/vantor_sdk.h"

namespace Restaurant {

RestaurantHandler& RestaurantHandler::Of(const Component& component) {
    return ServiceLocator::ForSceneOf(component).Get<RestaurantHandler>();
}

void RestaurantHandler::OnInit(UIManager& manager) {
    ScreenBase::OnInit(manager);
    ServiceLocator::ForSceneOf(*this).Register<RestaurantHandler>(*this);
    buttonPay->onClick.Subscribe(this, &RestaurantHandler::OnButtonPayClick);
    _btnBack->onClick.Subscribe(this, &RestaurantHandler::OnBtnBackClicked);
    SetDishAmountUI();
    SetCostUI();
    OnShow();
}

void RestaurantHandler::OnDishOnConvenyorClick(bool isSelect, DishOnConveyor& dish) {
    const Ref<DishOnConveyor> none, tapped = dish;
    // One search serves both ways: choosing looks for the first empty place, giving back looks for
    // the dish itself. With places {soup, empty, rice}, a chosen cake gets place 1, and a returned
    // rice empties place 2. If nothing is found, the table is full or the dish is not on it, and
    // nothing moves.
    const auto slot = std::ranges::find(dishesOnConveyor, isSelect ? none : tapped);
    if (slot == dishesOnConveyor.end()) return;
    *slot = isSelect ? tapped : none;
    dish.MoveToTable(*tableTransforms[slot - dishesOnConveyor.begin()]);
    SetDishAmountUI();
    SetCostUI();
}

int RestaurantHandler::chosenCount() const {
    return kPlaces - static_cast<int>(std::ranges::count(dishesOnConveyor, Ref<DishOnConveyor>()));
}

void RestaurantHandler::SetDishAmountUI() {
    dishAmountText->SetText(fmt::format("{}/{}", chosenCount(), kPlaces));
    chosenCount() < kPlaces ? motion::StopPulse(buttonPay->node()) : motion::StartPulse(buttonPay->node());
}

// Adds up from zero each time, so the sum cannot drift from the order. PayFood later charges this
// stored _price, the same number that the label shows.
void RestaurantHandler::SetCostUI() {
    _price = 0;
    for (const Ref<DishOnConveyor>& dish : dishesOnConveyor) _price += dish ? dish->GetCost() : 0;
    costText->SetText(fmt::format("{}$", _price));
    _buttonPicture->SetSprite(_price != 0 ? _buttonOn : _buttonOff);
}

void RestaurantHandler::OnButtonPayClick() {
    // The pulse and the picture are only hints and do not block the button, so the rule is kept
    // here. Serve relies on it, as it dereferences the dish of each place.
    if (chosenCount() < kPlaces) return;
    feedback::Tap();
    // Having exactly the price is enough: 30 in hand pays for an order of 30.
    if (DataUser::Current().GetMoney() < _price) {
        UiManager->ShowPopup<PopupEnoughMoney>();
    } else {
        PayFood();
    }
}

void RestaurantHandler::PayFood() {
    // From here on the order cannot be paid again, changed or walked away from.
    CvGroup->SetInteractable(false);
    AudioManager::Instance().PlaySound(ESound::buying);
    MoneyManager::Instance().UpdateMoney(-_price);
    ResourceReport{.flow = FlowType::Source,
                   .itemType = "pay_food",
                   .currency = "pay_food",
                   .itemId = "food_restaurant",
                   .amount = _price,
                   .trace = "pay_food food_ingame"}
        .Submit();
    SceneLoader::Current().Translate([this] { Serve(); });
}

void RestaurantHandler::Serve() {
    RestaurantManager::Instance().ShowScreenLive();
    for (int place = 0; place < kPlaces; ++place) dishesOnTable[place]->Init(dishesOnConveyor[place]->GetData());
}

void RestaurantHandler::OnBtnBackClicked() {
    feedback::Tap();
    VantorSDK::instance->LogSessionPlay("restaurant_play");
    SceneLoader::Current().FadeIn(GameConfig::HomeScene);
}

bool RestaurantHandler::IsAllDishesEaten() const {
    return std::ranges::none_of(dishesOnTable, [](const Ref<Dish>& dish) { return dish->enabled(); });
}

// Only the pictures come back. The dishes stay disabled, so they still count as eaten.
void RestaurantHandler::Refresh() {
    for (const Ref<Dish>& dish : dishesOnTable) dish->Refresh();
}

}  // namespace Restaurant
