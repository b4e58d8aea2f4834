// The ordering view: three dishes are taken from the belt to the table, paid for, and served on the stream.
#pragma once

#include <array>

#include "core/ui/view_base.h"
#include "livestream/restaurant/conveyor.h"
#include "livestream/restaurant/dish.h"

namespace Restaurant {

class RestaurantHandler : public ScreenBase {
public:
    static constexpr int kPlaces = 3;

    // Set by the scene.
    std::array<Ref<Node>, kPlaces> tableTransforms;
    /// On the stream's table.
    std::array<Ref<Dish>, kPlaces> dishesOnTable;
    Ref<Text> dishAmountText;
    Ref<Text> costText;
    Ref<Button> buttonPay;
    Ref<Image> _buttonPicture;
    Ref<Button> _btnBack;
    /// The pay button's picture while nothing is chosen, and after that.
    Sprite _buttonOff;
    Sprite _buttonOn;

    /// The one of this component's scene.
    static RestaurantHandler& Of(const Component& component);

    void OnInit(UIManager& manager) override;
    /// A chosen dish takes the first free place, if there is one.
    void OnDishOnConvenyorClick(bool isSelect, DishOnConveyor& dish);

    bool IsAllDishesEaten() const;
    /// Makes the eaten dishes look full again.
    void Refresh();

private:
    int chosenCount() const;
    void SetDishAmountUI();
    void SetCostUI();
    void OnButtonPayClick();
    void PayFood();
    void Serve();
    void OnBtnBackClicked();

    /// The order, place by place.
    std::array<Ref<DishOnConveyor>, kPlaces> dishesOnConveyor;
    int _price = 0;
};

}  // namespace Restaurant
