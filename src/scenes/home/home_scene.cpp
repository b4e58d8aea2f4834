/*
 * Assembles the home scene: the decor controller, the main screen with its side buttons, profile
 * plate, footer and decor panel, and then the popups. BuildHome drives it, and the helpers above
 * it store most of what they create in the fields of the HomeScreen component. The order matters,
 * as later steps read what earlier ones stored: the bonus popup takes the button that
 * BuildSideButtons left in the screen.
 */
#include "home/bonus/bonus_button.h"
#include "home/decor/popup_buy_confirm.h"
#include "home/hub/home_screen.h"
#include "home/hub/popup_unlock_at.h"
#include "home/missions/daily_button.h"
#include "scenes/ads/native_ad.h"
#include "scenes/common/settings_popup.h"
#include "scenes/home/home_parts.h"
#include "scenes/home/icon_tile.h"
#include "scenes/home/popups.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using enum EIconAnim;

// Places the four buttons 425 px to either side of the middle. The sign of that offset also picks
// the edge that SideButton slides them to: -425 gives left and 425 gives right.
void BuildSideButtons(HomeScreen& screen) {
    constexpr float kSide = 425, kUpper = 472, kLower = 232;
    Node& sides = widgets::Cover(screen.node(), "sideButtons");
    // A wide window would show them where they hide.
    sides.Add<RectClip>();
    screen._bonusButton = BuildBonusButton(sides, {"home.bonus", {bonus, bonus2}, {-kSide, kUpper}});
    screen._dailyButton = BuildDailyButton(sides, {"home.daily", {daily, daily2}, {-kSide, kLower}});
    screen._decorButton = SideButton(sides, "decorButton", {"home.decor", {decor, decor2}, {kSide, kUpper}});
    screen._luckyWheelButton = SideButton(sides, "luckyWheelButton", {"home.spin", {spin, spin2}, {kSide, kLower}});
}

// Hangs the lock on the tile's face, so that it moves with the face, and returns its node so that
// the screen can show or hide it apart from the tile.
Node& Lock(Button& tile, std::string name) {
    return widgets::Picture(*tile.face(), std::move(name), {.sprite = "ui/lock", .at = {78, 82}, .size = {84, 104}})
        .node();
}

void BuildFooter(Interface& ui, HomeScreen& screen) {
    constexpr float kSide = 398, kTile = 212;
    Node& footer = widgets::Group(screen.node(), "footer", {.at = {0, -616}});
    screen._footer = footer;
    screen._nativeAds = NativeAd(footer, {0, 214});
    // The third value in the icon's braces is the level from which it does its trick; the side
    // buttons leave it at 0.
    screen._jobButton =
        IconTile(footer, "jobButton", {"home.job", {job, job2, HomeScreen::kJobLevel}, {-kSide, 0}, kTile});
    screen._restaurantButton =
        IconTile(footer, "restaurantButton",
                 {"home.restaurant", {restaurant, restaurant2, HomeScreen::kRestaurantLevel}, {kSide, 0}, kTile});
    screen._jobLock = Lock(*screen._jobButton, "jobLock");
    screen._restaurantLock = Lock(*screen._restaurantButton, "restaurantLock");
    screen._liveButton =
        widgets::Action(footer, "liveButton", {.label = "home.live", .size = {490, 216}, .hue = widgets::Hue::Pink});
    widgets::LabelOf(screen._liveButton->node()).node().SetSize({420, 110});

    // Captions crowd the footer on every side, and the banner lies below it: a smaller hand points at the top of a
    // tile, or under the live button's word, and covers none.
    constexpr float kHandScale = 0.6f;
    // With a 212 px tile this is 86, which is 20 px below the tile's upper edge.
    constexpr float kTileTop = kTile / 2 - 20;
    ui.AddTutorialPoint(EPointType::StartGame, footer, {60, -54}).SetScale(kHandScale);
    ui.AddTutorialPoint(EPointType::JobButton, footer, {-kSide, kTileTop}).SetScale(kHandScale);
    ui.AddTutorialPoint(EPointType::RestaurantButton, footer, {kSide - 18, kTileTop}).SetScale(kHandScale);
}

void AddUnlockToast(Interface& ui) {
    auto& toast = ui.AddPopup<PopupUnlockAt>("PopupUnlockAt");
    Node& panel = widgets::Pill(toast.node(), "panel",
                                {.text = LocalizedString("home.unlock_at", HomeScreen::kJobLevel),
                                 .icon = "ui/lock",
                                 .at = {0, -270},
                                 .size = {720, 104}});
    toast._panel = panel;
    toast._label = widgets::LabelOf(panel);
}

}  // namespace

void BuildHome(Node& root) {
    BuildDecorController(root);

    Interface ui(root);
    auto& screen = ui.AddScreen<HomeScreen>("HomeScreen");
    screen._tutorialController = ui.tutorial();
    screen._settingButton = SettingsButton(screen.node(), "settingButton");
    BuildSideButtons(screen);
    BuildProfile(screen.node());
    BuildFooter(ui, screen);
    screen._decorPanel = BuildDecorPanel(screen.node());

    AddUnlockToast(ui);
    AddPreparePopup(ui);
    AddRenamePopup(ui);
    AddBuyPopup<Decor::PopupBuyConfirm>(ui);
    // The screen holds the button under a more general type. The cast relies on BuildSideButtons
    // having filled the field from BuildBonusButton.
    AddBonusPopup(ui, *screen._bonusButton.As<BonusButton>());
    AddMissionsPopup(ui);
    AddLuckyWheelPopup(ui);
    AddSettingsPopup(ui);
    AddRatePopup(ui);
}

}  // namespace scenes
