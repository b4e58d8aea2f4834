/*
 * Carries two copies of one row of dishes along in an endless loop. Each dish knows its twin in
 * the other copy, so that taking one clears both from the belt. A click passes the wanted state to
 * RestaurantHandler, and MoveToTable() does the actual flip.
 */
#include "livestream/restaurant/conveyor.h"

#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "livestream/restaurant/restaurant_handler.h"

namespace Restaurant {

void DishOnConveyor::Created() {
    button->onClick.Subscribe(this, &DishOnConveyor::OnClick);
}

void DishOnConveyor::Init(const DishOnConveyorData& entry, DishOnConveyor& twin) {
    // Points into the conveyor's Dishes, so that list mustn't change while the belt is in use.
    dish = &entry;
    dishClone = twin;
    priceText->SetText(fmt::format("{}$", entry.Cost));
    displayImage->SetSprite(GetData().FoodSprite);
    displayImage->SetNativeSize();
}

void DishOnConveyor::OnClick() {
    feedback::Tap();
    RestaurantHandler::Of(*this).OnDishOnConvenyorClick(!isMovedToTable, *this);
}

void DishOnConveyor::MoveToTable(Node& tableRect) {
    isMovedToTable = !isMovedToTable;
    if (isMovedToTable) {
        displayRect->SetParent(tableRect);
        moveTween = tween::MoveAnchored(displayRect, Vec2(0), 0.65f);
    } else {
        // Otherwise a move still running would go on pulling the picture after its return.
        moveTween.Kill();
        displayRect->SetParent(node(), Node::Keep::Local).SetAnchoredPosition(Vec2(0));
    }
    dishClone->SetDisplay(!isMovedToTable);
    // Both price tags go and come back together, or the other copy would still offer the dish.
    for (const DishOnConveyor* twin : {this, &*dishClone}) {
        twin->priceText->node().parent()->SetActive(!isMovedToTable);
        if (!isMovedToTable) motion::PopUp(twin->displayRect, Ease::OutQuint, 0.5f);
    }
}

void Conveyor::Created() {
    for (const DishOnConveyorData& entry : data->Dishes) {
        const auto add = [&](Node& row) -> DishOnConveyor& {
            return *dishPrefab.Instantiate(row).SetName(entry.DataSO.Name).Get<DishOnConveyor>();
        };
        DishOnConveyor& first = add(node());
        DishOnConveyor& second = add(*loopCovenyorRect);
        // Both have to exist first, since each keeps the other as its twin.
        first.Init(entry, second);
        second.Init(entry, first);
    }
    loopCovenyorRect->MoveToFront();
    node().SetSize({2 * rowLength(), 334});
}

void Conveyor::Started() {
    // A higher speed is slower, since it multiplies the time: 2 with a count of 10 gives 20
    // seconds. The belt shifts by one row and starts over, which the second copy hides. The linear
    // ease keeps the pace even across that jump.
    tween::MoveAnchoredX(node(), flip ? -rowLength() : rowLength(), speed * itemCount())
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
}

}  // namespace Restaurant
