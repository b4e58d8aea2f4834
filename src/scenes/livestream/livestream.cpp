// The stream: the streamer's room, her table laid with three dishes, and the viewers all around the picture.
#include "cooking/bubble_tea/bubble_tea_cup.h"
#include "core/flow/game_session.h"
#include "core/save/data_user.h"
#include "livestream/stream/livestream_game_manager.h"
#include "livestream/stream/livestream_screen.h"
#include "scenes/common/loops.h"
#include "scenes/common/settings_popup.h"
#include "scenes/common/world.h"
#include "scenes/livestream/chat.h"
#include "scenes/livestream/on_air.h"
#include "scenes/livestream/reward_popups.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace Livestream;
using enum LivestreamGameManager::EItemType;

/// Where a dish stands, how much larger than its own size on stream, and what it stands on.
struct Setting {
    Vec2 at;
    Vec2 scale;
    const char* crockery;
    Vec2 crockeryAt;
    Vec2 crockeryScale;
};

constexpr Vec2 kMouth{0, 40};
constexpr Setting kPizza{{-305, -585}, {1, 0.82f}, "live/plate", {0, 0}, {0.5f, 0.41f}};
constexpr Setting kBurger{{85, -580}, {1.5f, 1.5f}, "burger/plate", {0, -122}, {0.44f, 0.5f}};
constexpr Setting kDrink{{385, -490}, {2.1f, 2.1f}, "live/coaster", {0, -140}, {1, 1}};

/// The first stream has a burger where the pizza will be.
constexpr Setting kFirstBurger{
    {-310, -540}, kBurger.scale, kBurger.crockery, kBurger.crockeryAt, kBurger.crockeryScale};

/// On the straw's drinking point. The cup asks for that point to be in the very middle of the mouth, which no hand can
/// hold; so the point goes there whenever the straw looks as if it touched her lips.
class ForgivingTip : public Component {
public:
    void Created() override { _strawEnd = node().localPosition(); }

    void Tick() override {
        // Where the straw's end may be, from the mouth. Pushed too far, the straw still crosses her lips.
        constexpr Rect kAtLips{Units({-60, -55}), Units({60, 80})};
        const Vec2 mouth = MotionStateMachine::OfMainCharacter().CharacterMouth()->worldPosition();
        node().SetLocalPosition(_strawEnd);
        if (kAtLips.Contains(node().worldPosition() - mouth)) node().SetWorldPosition(mouth);
    }

private:
    Vec2 _strawEnd{0};
};

Node& Place(Node& table, const std::string& name, const Setting& setting) {
    Prop(table, name + "Crockery", {.sprite = setting.crockery, .at = setting.at + setting.crockeryAt, .order = -100})
        .node()
        .SetScale(setting.crockeryScale);
    return table.AddChild(name + "Container", Units(setting.at)).SetScale(setting.scale);
}

void LayTable(Node& root) {
    Node& table = root.AddChild("LivestreamGameManager");
    table.Add<LivestreamGameManager>()._itemsData = {
        {Pizza, Place(table, "pizza", DataUser::Current().HasCompletedTutorial() ? kPizza : kFirstBurger)},
        {BubbleTea, Place(table, "bubbleTea", kDrink)},
        {Burger, Place(table, "burger", kBurger)},
    };
    if (const auto cup = GameSession::Current().BubbleTeaCup) cup->CurrentStraw()->Tip->Add<ForgivingTip>();
}

LivestreamPanel& ViewerCounter(Node& screen) {
    Node& pill =
        widgets::Picture(screen, "livestreamPanel", {.sprite = "ui/pill_cocoa", .at = {-290, 716}, .size = {430, 80}})
            .node();
    OnAirLamp(pill, {-110, 0});

    auto& counter = pill.Add<LivestreamPanel>();
    counter._txtViewCount =
        widgets::Label(pill, "txtViewCount", {.at = {100, 0}, .size = {180, 60}, .font = 44, .color = kWhite});
    return counter;
}

/// It covers the whole of the extra burger.
Button& ExtraDishButton(Node& screen) {
    Button& button = widgets::Pressable(screen, "btnAds", {.at = kBurger.at, .size = {330, 340}});
    Node& tag =
        widgets::Picture(*button.face(), "tag", {.sprite = "ui/button_violet", .at = {0, -70}, .size = {240, 114}})
            .node();
    widgets::Picture(tag, "icon", {.sprite = "ui/play", .at = {-58, 8}});
    widgets::Label(tag, "label", {.text = "common.ad", .at = {30, 8}, .size = {120, 70}, .font = 50, .outlined = true});
    tag.Add<Loop>(Loop::Hop(1.1f, {0, 10}));
    button.node().SetActive(false);
    return button;
}

void BuildScreen(Interface& ui) {
    auto& screen = ui.AddScreen<LivestreamScreen>("LivestreamScreen");
    Node& page = screen.node();
    screen._avatarPanel = AvatarPanel(page);
    screen._livestreamPanel = ViewerCounter(page);
    screen._btnSettings = SettingsButton(page, "btnSettings");
    screen._commentHandler = Chat(page, "commentHandler", {.at = {-520, -330}, .reach = 400});
    screen._emojiFx = Emojis(page, false);
    screen._btnAds = ExtraDishButton(page);
    ui.AddTutorialSwipe(kFirstBurger.at, kMouth);
}

}  // namespace

void BuildLivestream(Node& root) {
    GameSession::Current().SetActiveBackground(true);
    Interface ui(root);
    // Coins come up from the table's edge, so that a donation does not hide the mouth that the player is aiming at.
    ui.money()._collectingCoin->_spawnLocation->SetAnchoredPosition({0, -340});
    BuildScreen(ui);
    LayTable(root);

    // The stream does not wait for the gift or the settings, so they stay in front if it ends behind them.
    AddCompletedPopup<CompletedPopup>(ui, "CompletedPopup");
    AddLevelUpPopup(ui);
    AddGiftPopup(ui);
    AddSettingsPopup(ui);
}

}  // namespace scenes
