/*
 * Plays the game by itself, tapping nodes by name or making a gesture. At home a step taps an
 * outing; elsewhere GoOn takes one list of targets and tries its moves in a fixed order until one
 * acts. Where several targets suit a move, the shared dice choose between them. Finish repeats
 * GoOn until home can be tapped again, and throws once its frame limit has passed.
 */
#include "playtest/regular.h"

#include <fmt/core.h>

#include <algorithm>

#include "cooking/draggable.h"
#include "livestream/restaurant/dish.h"
#include "playtest/selector.h"

namespace playtest {
namespace {

constexpr auto kHome = "Home";
/// Several times what the longest run takes, with an ad at every turn.
constexpr int kLongestRun = 900;
constexpr double kGlance = 0.3;

// The order inside these lists means nothing, as the dice choose among the names in reach. What
// counts is the order in which GoOn tries the lists.
constexpr std::string_view kOnward[] = {
    "accept",  "playButton",   "btnStart",        "doughNormal",  "btnNextStep", "nextButton",
    "btnNext", "btnStartLive", "startLiveButton", "rewardButton", "btnConfirm",  "btnJob",
};
constexpr std::string_view kDismissals[] = {"close", "later", "btnClose", "closeButton", "buttonClose"};
/// The first page of a strip has what is free, hence the way back to it.
constexpr std::string_view kPicks[] = {"button", "selectedButton", "btnLeft", "leftButton"};
constexpr std::string_view kOrders[] = {"displayRect", "buttonPay"};
constexpr std::string_view kOutings[] = {"liveButton", "jobButton", "restaurantButton"};

const Node* FindShown(const char* selector) {
    const Node* node = Selector(selector).Find();
    return node && Shown(*node) ? node : nullptr;
}

// Later matches overwrite earlier ones, so the last in tree order is returned, or null if there is
// none.
const Node* FindBelow(const Node& above, std::string_view name) {
    const Node* found = nullptr;
    ForEachActive(&above, [&](const Node& node) {
        if (node.name() == name) found = &node;
    });
    return found;
}

// The button must have a tap point too. A home screen whose button is still covered does not
// count, so Finish goes on clearing the way.
bool AtHome() {
    const Node* live = scene::Name() == kHome ? FindShown("liveButton") : nullptr;
    return live && TapPoint(*live);
}

}  // namespace

void Regular::Act() {
    AtHome() ? SetOut() : GoOn();
}

void Regular::SetOut() {
    TapOneOf(kOutings, playtest::Targets());
    _phone.Wait(kGlance);
}

void Regular::GoOn() {
    const Targets targets = playtest::Targets();
    // `||` stops at the first move that acts. One step thus does one thing, and the targets are
    // not used again after an act that may have changed the scene.
    const bool acted = TapOneOf(kOnward, targets) || TapOneOf(kDismissals, targets) || Shake() || Eat(targets) ||
                       Serve(targets) || TapOneOf(kOrders, targets) || Pick(targets);
    _phone.Wait(acted ? kGlance : 2 * kGlance);
}

void Regular::Finish() {
    const std::int64_t limit = _phone.frame() + Phone::FramesIn(kLongestRun);
    while (!AtHome()) {
        if (_phone.frame() > limit) {
            std::string offer;
            for (const Target& target : playtest::Targets()) offer += ' ' + Selector::PathOf(*target.node);
            throw std::runtime_error(fmt::format("No way on in {}, which offers:{}", scene::Name(), offer));
        }
        GoOn();
        _phone.EnsureRunning();
    }
}

bool Regular::TapOneOf(std::span<const std::string_view> names, const Targets& targets) {
    const Target* target = Choose(targets, [&](const Node& node) { return std::ranges::count(names, node.name()); });
    if (target) _phone.Tap(target->point);
    return target;
}

// The dice are rolled before the targets are looked at, so three turns in four leave things alone
// even when a pick is in reach.
bool Regular::Pick(const Targets& targets) {
    // A sauce takes its time, and every pick starts it again.
    return _dice() % 4 == 0 && TapOneOf(kPicks, targets);
}

bool Regular::Shake() {
    if (!FindShown("shakeIcon")) return false;
    _phone.Press(Vec2(0));
    // The press starts in the middle of the view. The first sweep covers one world unit, and the
    // other three cover two.
    for (const float x : {1, -1, 1, -1}) _phone.MoveTo({x, 0}, 0.15);
    _phone.Release();
    return true;
}

bool Regular::Eat(const Targets& targets) {
    const Node* mouth = Selector("characterMouth").Find();
    const Target* dish =
        Choose(targets, [](const Node& node) { return node.Get<IDraggable>() || node.Get<Restaurant::Dish>(); });
    if (!mouth || !dish || scene::Name() == kHome) return false;
    const Node* straw = FindBelow(*dish->node, "Tip");
    // It is the straw's tip, if there is one, that must meet the mouth, so the finger moves by the
    // gap between those two. Pressed at (1, 0) with the tip at (1, 2) and the mouth at (0, 3), it
    // goes by (-1, 1) to (0, 1).
    const Vec2 way = mouth->worldPosition() - (straw ? straw : dish->node)->worldPosition();
    _phone.Press(dish->point);
    _phone.MoveTo(dish->point + way, 0.25);
    _phone.Wait(1.2);
    _phone.Release();
    return true;
}

bool Regular::Serve(const Targets& targets) {
    const Node* arrow = FindShown("QuestionItem/arrow");
    // The arrow was found below QuestionItem, which itself lies below a root, so the arrow has two
    // parents above it.
    const Node* asked = arrow ? FindBelow(*arrow->parent()->parent(), "itemIcon") : nullptr;
    if (!asked) return false;
    const Target* answer = Choose(targets, [&](const Node& node) { return HasPictureOf(node, *asked); });
    if (answer) _phone.Tap(answer->point);
    return answer;
}

// The result points into `targets` and lasts no longer than that list. The dice are rolled only
// when something suits, which also keeps the modulo from being by zero.
const Target* Regular::Choose(const Targets& targets, const std::function<bool(const Node&)>& wanted) {
    std::vector<const Target*> candidates;
    for (const Target& target : targets) {
        if (wanted(*target.node)) candidates.push_back(&target);
    }
    return candidates.empty() ? nullptr : candidates[_dice() % candidates.size()];
}

}  // namespace playtest
