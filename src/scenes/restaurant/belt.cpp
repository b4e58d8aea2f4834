#include "scenes/restaurant/belt.h"

#include "core/save/data_manager.h"
#include "engine/ui/canvas.h"
#include "livestream/restaurant/conveyor.h"
#include "scenes/widgets/widgets.h"

namespace scenes {
namespace {

using namespace Restaurant;

constexpr float kPitch = 360;
/// How far the middle of a dish is above the middle of the belt.
constexpr float kDishLift = 40;

/// A length of belt with its dish and price. Its origin is the middle of the dish.
void BuildSegment(Node& segment) {
    auto& dish = segment.Add<DishOnConveyor>();
    widgets::Picture(segment, "belt", {.sprite = "restaurant/belt", .at = {0, -kDishLift}});
    Node& tag = widgets::Picture(segment, "priceTag", {.sprite = "restaurant/price_tag", .at = {0, -166}}).node();
    dish.priceText = widgets::Label(tag, "priceText", {.at = {12, 2}, .size = {136, 56}, .font = 44, .wrap = false});

    // High enough to take a press on the price.
    dish.button = widgets::Pressable(segment, "displayRect", {.size = {340, 400}});
    dish.displayRect = dish.button->node();
    dish.displayImage = widgets::Picture(*dish.button->face(), "displayImage", {});
}

/// Its first child stands on its left edge, and the others follow a pitch apart.
GridLayout& Row(Node& parent, std::string name) {
    return widgets::Group(parent, std::move(name))
        .SetPivot({0, 0.5f})
        .SetSize({0, 334})
        .Add<GridLayout>(GridLayout::Options{.cell = {0, 334}, .spacing = {kPitch, 0}, .align = Align::Start});
}

}  // namespace

void AddBelt(Node& page, float y) {
    const auto& menu = *DataManager::Instance().GetAsset<DishOnConveyorSO>();
    // One row's length is covered at every moment of the loop. A window wider than that sees the two hatches.
    const float span = kPitch * static_cast<float>(menu.Dishes.size());
    Node& run = widgets::Group(page, "beltRun", {.at = {0, y + kDishLift}, .size = {span, 520}});
    run.Add<RectClip>();
    for (const float side : {-1.f, 1.f}) {
        widgets::Picture(page, "hatch", {.sprite = "restaurant/hatch", .at = {side * (span / 2 + 60), y + 30}});
    }

    GridLayout& belt = Row(widgets::Group(run, "beltStart", {.at = {(kPitch - span) / 2, 0}}), "Conveyor");
    auto& conveyor = belt.node().Add<Conveyor>();
    conveyor.speed = 2;
    conveyor.flip = true;
    conveyor.dishPrefab = {"DishOnConveyor", BuildSegment};
    conveyor.data = &menu;
    conveyor.gridLayoutGroup = belt;
    conveyor.loopCovenyorRect = Row(belt.node(), "loopCovenyorRect").node();
}

}  // namespace scenes
