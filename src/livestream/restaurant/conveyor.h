// The endless belt. It carries the whole menu twice over and jumps back by one row, which cannot be seen as long as
// each dish and its twin in the other row look alike.
#pragma once

#include "engine/ui/layout.h"
#include "livestream/restaurant/dish_data.h"

namespace Restaurant {

class DishOnConveyor : public Component {
public:
    // Set by the scene.
    /// It travels and hides with the picture: a dish is taken back from the table, and a hidden twin takes no order.
    Ref<Button> button;
    Ref<Image> displayImage;
    /// What goes to the table and back.
    Ref<Node> displayRect;
    /// Its parent is the price tag.
    Ref<Text> priceText;

    void Init(const DishOnConveyorData& entry, DishOnConveyor& twin);
    const DishData& GetData() const { return dish->DataSO.Data; }
    int GetCost() const { return dish->Cost; }

    void SetDisplay(bool shown) { displayRect->SetActive(shown); }
    /// To the table place or, if it stands there, back to the belt.
    void MoveToTable(Node& tableRect);

    void Created() override;

private:
    void OnClick();

    const DishOnConveyorData* dish = nullptr;
    Ref<DishOnConveyor> dishClone;
    Tween moveTween;
    bool isMovedToTable = false;
};

class Conveyor : public Component {
public:
    // Set by the scene.
    /// Seconds for each dish to pass.
    float speed = 1;
    /// It runs to the left.
    bool flip = false;
    Template dishPrefab;
    const DishOnConveyorSO* data = nullptr;
    /// A child, for the second row.
    Ref<Node> loopCovenyorRect;
    /// Its horizontal spacing is the width of one dish.
    Ref<GridLayout> gridLayoutGroup;

    void Created() override;
    void Started() override;

private:
    float itemCount() const { return static_cast<float>(data->Dishes.size()); }
    float rowLength() const { return gridLayoutGroup->options().spacing.x * itemCount(); }
};

}  // namespace Restaurant
