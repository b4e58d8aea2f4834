/*
 * Builds the first scene: the services that later scenes rely on, then a page with a logo, a bar
 * and a caption. `LoadingControl` gets the bar and the caption, and moves them as loading goes on.
 */
#include "core/flow/loading_control.h"
#include "core/ui/localization_manager.h"
#include "engine/ui/canvas.h"
#include "scenes/common/loops.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"
#include "scenes/loading/services.h"
#include "scenes/scenes.h"
#include "scenes/widgets/widgets.h"

namespace scenes {

void BuildLoading(Node& root) {
    // The services and the localization come before the canvas, so they exist by the time its
    // texts are made.
    BuildServices(root);
    root.AddChild("LocalizationManager").Add<LocalizationManager>();

    Prop(root, "backdrop",
         {.sprite = "loading/backdrop", .order = order::kBackdrop, .layer = SortingLayer::Background});
    Node& canvas = AddCanvas(root, "Canvas", order::kScreens);
    widgets::Sparkles(canvas, "sparkles", {.at = {0, 260}, .size = {980, 900}});
    Node& logo = widgets::Picture(canvas, "logo", {.sprite = "loading/logo", .at = {0, 240}}).node();
    // The logo rises 24 by 1.2 s and is back at 2.4 s, so the loop has no jump.
    logo.Add<Loop>(Loop::Options{.period = 2.4f, .travel = {{{0, 0}, {1.2f, 1}, {2.4f, 0}}}, .offset = {0, 24}});

    auto& loading = canvas.Add<LoadingControl>();
    // The bar and the caption both start at 0, so they agree before the first update.
    loading._loadingFillImage = widgets::Bar(
        canvas, "loadingFillImage", {.fill = 0, .at = {0, -480}, .size = {760, 72}, .hue = widgets::Hue::Pink});
    loading._loadingText = widgets::Label(canvas, "loadingText",
                                          {.text = LocalizedString("common.loading", 0),
                                           .at = {0, -380},
                                           .size = {900, 90},
                                           .font = 56,
                                           .outlined = true});
}

}  // namespace scenes
