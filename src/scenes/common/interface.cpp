/*
 * Builds the frame around a scene's own screens and popups. The constructor makes the canvas, then
 * the layers inside it from back to front, and last the screen manager, whose lists the templates
 * in the header fill as screens and popups are added. The tutorial hand hides itself by testing
 * what lies under its fingertip, and the coins fly on a canvas of their own to the icon in the
 * money counter.
 */
#include "scenes/common/interface.h"

#include "core/services/service_locator.h"
#include "core/ui/localization_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "scenes/common/loops.h"
#include "scenes/common/offline_notice.h"
#include "scenes/common/orders.h"

namespace scenes {
namespace {

Node& BuildCanvas(Node& root) {
    root.AddChild("ServiceLocator [Scene]").Add<ServiceLocatorScene>();
    root.AddChild("LocalizationManager").Add<LocalizationManager>();
    return AddCanvas(root, "Canvas", order::kScreens);
}

/// Puts the hand away while a popup covers what it points at.
class OutOfReach : public Component {
public:
    // The topmost node under the hand decides. If it belongs to a popup and the hand is not inside
    // that same popup, the hand is covered and turns invisible; a hand that points at something
    // within the open popup stays. Where nothing is hit, it stays too.
    void Animate() override {
        const Ref<Node> hit = engine::ui::HitTest(node().worldPosition());
        const Ref<PopupBase> popup = hit ? hit->GetInParents<PopupBase>() : nullptr;
        // Only the alpha changes and the node stays active, so this keeps running and can bring
        // the hand back. It needs the `CanvasGroup` that `BuildTutorial` adds to the same node.
        node().Get<CanvasGroup>()->SetAlpha(popup && !node().IsInside(popup->node()) ? 0 : 1);
    }
};

// The controller gets the outer node, `handTutorial`, while the fade is applied to `look` inside
// it, so hiding a covered hand does not touch the controller's node.
TutorialController& BuildTutorial(Node& canvas) {
    auto& tutorial = widgets::Cover(canvas, "tutorialController").Add<TutorialController>();
    Node& hand = widgets::Group(tutorial.node(), "handTutorial");
    Node& look = widgets::Group(hand, "look");
    look.Add<CanvasGroup>();
    look.Add<OutOfReach>();
    widgets::Picture(look, "ring", {.sprite = "ui/tap_ring"}).node().Add<Loop>(Loop::Ripple(0.9f));

    // Its pivot is the fingertip, and it taps as the ring sets out.
    const Sprite glove("ui/hand");
    Node& picture = widgets::Picture(look, "glove", {.sprite = glove}).node();
    // The same period of 0.9 seconds as the ring's keeps the two in step, as both loops start on
    // activation.
    picture.SetPivot(glove.pivot()).Add<Loop>(Loop::Hop(0.9f, {22, -30}));
    tutorial._handTutorial = hand;
    return tutorial;
}

MoneyManager& BuildMoneyCounter(Node& canvas) {
    // Wide enough for the largest balance there can be at the smallest size of text.
    constexpr Vec2 kSize{340, 84};
    Node& counter = AddCanvas(canvas, "MoneyManager", order::kHeader);
    Node& pill = widgets::Pill(counter, "counter", {.icon = "ui/coin", .at = Interface::kMoneyAt, .size = kSize});

    // The coins fly out of a card that may lie over the wallet, and land in front of it.
    Node& flight = AddCanvas(counter, "collectingCoin", order::kMoney);
    auto& coins = flight.Add<JobGame::CollectingCoin>();
    coins._coinLabel = widgets::IconOf(pill, "coinLabel").node();
    coins._coinParent = widgets::Group(coins.node(), "coinParent");
    coins._spawnLocation = widgets::Group(coins.node(), "spawnLocation", {.at = {0, 60}});
    // The icon and the end point have different parents, so the place is copied in world space.
    // The pill must already be where it belongs.
    coins._endPosition =
        widgets::Group(coins.node(), "endPosition").SetWorldPosition(coins._coinLabel->worldPosition());
    coins._minX = coins._minY = -150;
    coins._maxX = coins._maxY = 150;

    auto& money = counter.Add<MoneyManager>();
    money._canvasGroup = counter.Add<CanvasGroup>();
    money._moneyText = widgets::LabelOf(pill, "moneyText");
    money._collectingCoin = coins;
    return money;
}

}  // namespace

// Members are initialised in the order of their declaration, which the header keeps equal to the
// order in the canvas. `_canvas` must stay first, because all the others are built inside it.
Interface::Interface(Node& root)
    : _canvas(BuildCanvas(root)),
      _screens(widgets::Cover(_canvas, "Screens")),
      _tutorial(BuildTutorial(_canvas)),
      _popups(AddCanvas(_canvas, "Popups", order::kPopups)),
      _money(BuildMoneyCounter(_canvas)),
      _manager(widgets::Cover(_canvas, "UIManager").Add<UIManager>()) {
    // Hung on the root and not on the canvas, as it brings a canvas of its own.
    BuildOfflineNotice(root);
}

// Each call appends a pair of type and node, with no check for a type that is already listed.
Node& Interface::AddTutorialPoint(EPointType type, Node& parent, Vec2 at) {
    Node& point = widgets::Group(parent, "Point", {.at = at});
    _tutorial._tutorialPoints.push_back({type, point});
    return point;
}

// Both ends are children of the tutorial's node, so the positions are measured from the middle of
// that cover and not from a screen's widget.
void Interface::AddTutorialSwipe(Vec2 from, Vec2 to) {
    AddTutorialPoint(EPointType::LiveFirst, _tutorial.node(), from);
    AddTutorialPoint(EPointType::LiveSecond, _tutorial.node(), to);
}

Button& SettingsButton(Node& screen, std::string name) {
    return widgets::RoundButton(screen, std::move(name), {.sprite = "ui/settings", .at = Interface::kSettingsAt});
}

Template CoinTemplate() {
    return {"Coin", [](Node& coin) { widgets::Picture(coin, "picture", {.sprite = "ui/coin"}); }};
}

}  // namespace scenes
