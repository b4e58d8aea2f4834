// The job: a snack shop, seen from behind its counter.
#include "engine/scene/camera.h"
#include "engine/skeleton/skeleton.h"
#include "livestream/job/job_game_controller.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"
#include "scenes/job/job_parts.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

JobGame::Customer& BuildShop(Node& root) {
    constexpr SortingLayer kLayer = SortingLayer::Background;
    Prop(root, "wall", {.sprite = "job/wall", .order = order::kBackdrop, .layer = kLayer});
    Prop(root, "counter", {.sprite = "job/counter", .order = order::kBackdrop + 2, .layer = kLayer});

    // The figure waits beyond the window's edge, a unit lower than where its arms rest on the counter.
    const Vec2 outside(Camera::view().max.x + Units(400), Units(-548) - 1);
    Node& figure = root.AddChild("customer", outside).SetScale(1.25f);
    auto& customer = figure.Add<JobGame::Customer>();
    customer._skeletonAnimation = figure.Add<Skeleton>("customer");
    customer._skeletonAnimation->SetSortingLayer(kLayer).SetOrder(order::kBackdrop + 1);
    return customer;
}

}  // namespace

void BuildJobGame(Node& root) {
    JobGame::Customer& customer = BuildShop(root);
    root.AddChild("JobGameController").Add<JobGame::JobGameController>()._customer = customer;

    Interface ui(root);
    // The pay comes over the counter, and leaves the happy face in view.
    ui.money()._collectingCoin->_spawnLocation->SetAnchoredPosition({0, -340});
    AddJobBoard(ui);
    AddJobIntroduction(ui);
    AddJobBill(ui);
}

}  // namespace scenes
