// What the three kitchens are furnished with. The two that run on a game controller take it whole:
//
//     AddInGameScreen<BurgerGame::ScreenInGame, BurgerGame::ItemPanel>(ui);
//     AddCompleteScreen<BurgerGame::ScreenComplete>(ui);
//     AddKitchenPopups<BubbleTeaGame::PopupBuyConfirm>(ui);
#pragma once

#include "cooking/picker/popup_buy_confirm.h"
#include "cooking/pipeline/complete_screen.h"
#include "cooking/pipeline/in_game_screen.h"
#include "scenes/common/interface.h"
#include "scenes/common/settings_popup.h"
#include "scenes/common/viewer_order.h"
#include "scenes/kitchen/strip.h"

namespace scenes {

/// The wall and the counter of an atlas such as "tea_kitchen", in front of the streamer's room.
void AddKitchenBackdrop(Node& root, std::string_view atlas);

/// Above the strip's right end. It starts inactive.
Button& NextButton(Node& screen, std::string name);
/// A line of advice across the top of the wall.
Text& HintLabel(Node& screen, std::string name);

/// The viewer's order and the settings, in the top row.
void AddTopButtons(Cooking::KitchenScreen& screen);

/// A dish on show stands between the two.
struct CelebrationLayers {
    Node& background;
    Node& front;
};

CelebrationLayers AddCelebration(Node& page, Cooking::Celebration& celebration);
/// The way from a celebration to the stream.
Button& StartLiveButton(Node& front, std::string name);

void FurnishInGameScreen(Interface& ui, Cooking::InGameScreen& screen);
void FurnishCompleteScreen(Cooking::CompleteScreen& screen);
void FurnishBuyPopup(Cooking::BuyPopup& popup, Node& panel, Ref<Button> close);

/// With the tutorial's points on the first item and on Next.
template <class Screen, class Panel>
Screen& AddInGameScreen(Interface& ui) {
    auto& screen = ui.AddScreen<Screen>("ScreenInGame");
    screen._itemPanel = widgets::Cover(screen.node(), "itemPanel").template Add<Panel>();
    FurnishInGameScreen(ui, screen);
    return screen;
}

/// Further buttons go beside its Next.
template <class Screen>
Screen& AddCompleteScreen(Interface& ui) {
    auto& screen = ui.AddScreen<Screen>("ScreenComplete");
    FurnishCompleteScreen(screen);
    return screen;
}

/// The decor sheet asks in the same way.
template <class BuyPopup>
void AddBuyPopup(Interface& ui) {
    auto [popup, panel, close, title] = ui.AddDialog<BuyPopup>(
        "PopupBuyConfirm", {.title = "kitchen.buy_title", .size = {780, 900}, .close = "btnClose"});
    FurnishBuyPopup(popup, panel, close);
}

template <class BuyPopup>
void AddKitchenPopups(Interface& ui) {
    AddBuyPopup<BuyPopup>(ui);
    AddMissionPopup(ui);
    AddSettingsPopup(ui);
}

}  // namespace scenes
