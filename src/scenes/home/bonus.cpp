#include <algorithm>
#include <utility>

#include "engine/base/time.h"
#include "engine/locale/locales.h"
#include "home/bonus/popup_bonus.h"
#include "scenes/ads/native_ad.h"
#include "scenes/common/loops.h"
#include "scenes/home/popups.h"

namespace scenes {
namespace {

/// Writes the bonus into its node's label, with the digits grouped as the current language does.
class BonusAmount : public Component {
public:
    void Tick() override {
        if (std::exchange(_locale, Locales::currentIndex()) == Locales::currentIndex()) return;
        node().Get<Text>()->SetText('+' + Locales::Number(GameConfig::BonusMoneyReward));
    }

private:
    int _locale = -1;
};

/// Lengthens the card at its foot while it holds an ad, or the place of one that is on its way, and keeps all else
/// where it was. When it learns that no ad will come, or one comes, the foot moves rather than jumps.
class RoomForAd : public Component {
public:
    static constexpr float kSeconds = 0.25f;

    RoomForAd(Node& holder, float room) : _holder(holder), _room(room) {}

    void Created() override {
        _bare = node().size().y;
        _top = node().anchoredPosition().y + _bare / 2;
        for (const auto& child : node().children()) {
            const Vec2 at = child->localPosition();
            child->SetAnchors(Anchors::At(0.5f, 1)).SetLocalPosition(at);
        }
    }

    void Arrange() override {
        // While the card is away it keeps the room that it had, and on its first showing it takes the right one.
        if (!_holder->active()) return;
        const float target = HoldsPlace(*_holder) ? _room : 0;
        const float step = _room * Time::delta() / kSeconds;
        _current = _current < 0 ? target : _current + std::clamp(target - _current, -step, step);
        const float height = _bare + _current;
        node().SetSize({node().size().x, height}).SetAnchoredPosition({node().anchoredPosition().x, _top - height / 2});
    }

    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<RoomForAd>(*this); }

private:
    Ref<Node> _holder;
    float _room;
    float _bare = 0;
    float _top = 0;
    /// Below 0 until the card is first shown.
    float _current = -1;
};

void Hover(Image& picture, float height, float phase) {
    picture.node().Add<Loop>(Loop::Options{
        .period = 1.8f, .phase = phase, .travel = {{{0, 0}, {0.9f, 1}, {1.8f, 0}}}, .offset = {0, height}});
}

}  // namespace

BonusButton& BuildBonusButton(Node& parent, const IconTileOptions& options) {
    auto& button = SideButton<BonusButton>(parent, "bonusButton", options);
    Node& face = *button.Btn->face();
    button._iconAnim = face.GetInChildren<IconAnim>();
    button._notiIcon = RedDot(face);

    Node& locked = widgets::Cover(face, "locked");
    widgets::Picture(locked, "shade",
                     {.sprite = "ui/box", .at = {0, 2}, .size = Vec2(options.side - 22), .color = Rgb(0x4A2A33, 0.5f)});
    widgets::Picture(locked, "lock", {.sprite = "ui/lock", .at = {0, 36}, .size = {54, 66}});
    button._txtCountdown = widgets::Label(locked, "txtCountdown", {.at = {0, -28}, .font = 42, .outlined = true});
    button._locked = locked;
    return button;
}

void AddBonusPopup(Interface& ui, BonusButton& opener) {
    // Wide enough to hold the native ad, which becomes a part of the card.
    constexpr Vec2 kCard{920, 920};
    constexpr float kAdRoom = 190;
    auto [popup, panel, close, title] =
        ui.AddDialog<PopupBonus>("PopupBonus", {.title = "bonus.title", .size = kCard, .close = "buttonClose"});
    popup._panel = panel;
    popup._buttonClose = close;
    popup._buttonObject = opener;
    popup._nativeAds = NativeAd(panel, {0, 130 - kCard.y / 2 - kAdRoom}, Ground::Light);

    widgets::Rays(panel, "rays", {.at = {0, 120}, .diameter = 520});
    Hover(widgets::Picture(panel, "gift", {.sprite = "ui/gift", .at = {0, 110}, .size = {300, 300}}), 18, 0);
    Hover(widgets::Picture(panel, "coin", {.sprite = "ui/coin", .at = {-196, 10}, .rotation = 14}), 24, 0.6f);
    Hover(widgets::Picture(panel, "coin", {.sprite = "ui/coin", .at = {200, 40}, .size = {112, 112}, .rotation = -12}),
          24, 1.2f);
    widgets::Label(panel, "amount", {.at = {0, -160}, .font = 92}).node().Add<BonusAmount>();
    popup._receiveButton = widgets::Action(panel, "receiveButton", {.label = "bonus.receive", .at = {0, -315}});
    panel.Add<RoomForAd>(*popup._nativeAds, kAdRoom);
}

}  // namespace scenes
