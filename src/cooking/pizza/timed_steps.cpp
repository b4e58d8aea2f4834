/*
 * Plays three steps of the pizza making. Kneading waits for a tap on the dough, while baking and
 * slicing start a coroutine as soon as the step starts; each sequence, once it has run through,
 * shows the Next button. The steps reach the pizza through the shared GameManager, and the
 * coroutines time themselves by waiting next to their tweens, so a tween's length and the wait
 * after it must be changed together.
 */
#include "cooking/pizza/timed_steps.h"

#include "cooking/pizza/pizza_game_manager.h"
#include "cooking/pizza/screen_in_game.h"
#include "engine/base/console.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/hit_test.h"
#include "framework/audio/audio_manager.h"
#include "framework/extensions/tranform_extension.h"

namespace Pizza {
namespace {

constexpr float kGrillerOffstageX = 7;
constexpr float kBakeSeconds = 3;
constexpr float kCutShowSeconds = 1.2f;

/// Where the knife is when it has gone a little too far on its way from `from` to `to`.
Vec2 Beyond(Vec2 from, Vec2 to) {
    // Equal points have no direction, and normalizing a zero vector would give NaN. Otherwise the
    // result lies 0.4 past the target: from (0, 0) to (2, 0) it is (2.4, 0).
    return from == to ? to : to + 0.4f * glm::normalize(to - from);
}

}  // namespace

void StepDough::StartStep() {
    PizzaStepBase::StartStep();
    GameManager->PizzaHandler().EnableBoxDough(true);
    ScreenInGame->SetTextTutorial(_tutorialLocalizedString).SetActiveTextTutorial(true);
    _isEnableToCheck = true;
}

void StepDough::Tick() {
    if (!_isEnableToCheck || !Input::pressed() || ui::IsPointerOverUi()) return;
    if (!GameManager->PizzaHandler().IsSelectBoxDough(Physics::OverlapPoint(Input::worldPoint()))) return;
    // Disarmed before the animation starts, so a second tap cannot start it again; only StartStep
    // arms it.
    _isEnableToCheck = false;
    PlayAnimationDough();
}

void StepDough::PlayAnimationDough() {
    AudioManager::Instance().PlaySound(ESound::knead);
    ScreenInGame->SetActiveTextTutorial(false);
    PizzaHandler& pizza = GameManager->PizzaHandler();
    pizza.EnableBoxDough(false);
    pizza.PlayAnimationDough(_doughCompletedSprite, [this] { ScreenInGame->SetActiveNextButton(true); });
}

void StepBakePizza::StartStep() {
    PizzaStepBase::StartStep();
    Bake();
}

Task StepBakePizza::Bake() {
    SpineAnimationHandler& door = GameManager->PizzaAnimator();
    // This only poses the first frame, paused. The PlayAnimation() below sets it going once the
    // pizza is in place.
    door.SetAnimation(EAnimationSpineType::griller, false);
    door.skeleton().SetOrder(1);
    GameManager->SetActivePizzaAnim(true);

    _griller->SetLocalPosition({kGrillerOffstageX, 0.5f}).SetActive(true);
    tween::MoveLocalX(_griller, 0, GameConfig::DefaultDuration);
    co_await Seconds(GameConfig::DefaultDuration);

    Node& pizza = GameManager->PizzaHandler().node();
    // Read before the tweens change it, because the pizza returns to this height after baking.
    const float restY = pizza.localPosition().y;
    tween::MoveLocalY(pizza, restY + 2.5f, 0.5f);
    tween::Scale(pizza, 0.5f, 0.5f);
    // Longer than the 0.5 s tweens, so the pizza has come to rest before it changes parent.
    co_await Seconds(0.8);

    Framework::TranformExtension::SetLocalPosX(pizza.SetParent(*_grillerContainer), 0);
    AudioManager::Instance().PlaySound(ESound::clock, 1, 0, true);
    door.PlayAnimation();
    // Given the same time as the wait below, so that the pizza's cooking and the bake keep step.
    GameManager->PizzaHandler().Cooked(kBakeSeconds);
    co_await Seconds(kBakeSeconds);

    AudioManager::Instance().StopSound(ESound::clock);
    AudioManager::Instance().PlaySound(ESound::grill_done);
    door.PlayAnimation(EAnimationSpineType::griller2, false);
    // The target height is a local one, so the parent is changed before the tween that uses it.
    pizza.SetParent(GameManager->node());
    tween::MoveLocalY(pizza, restY, 0.5f);
    tween::Scale(pizza, 1, 0.5f);
    co_await Seconds(0.8);

    // Nothing waits for this slide: Next appears while the griller is still leaving. The callback
    // holds its own reference to the griller and needs nothing from the step.
    tween::MoveLocalX(_griller, -kGrillerOffstageX, GameConfig::DefaultDuration).OnComplete([griller = _griller] {
        griller->SetActive(false);
    });
    ScreenInGame->SetActiveNextButton(true);
}

void StepSlicePizza::Initialized(PizzaGameManager& manager) {
    PizzaStepBase::Initialized(manager);
    _knife->SetColor(kWhite).SetAlpha(0).node().SetActive(false);
}

void StepSlicePizza::StartStep() {
    PizzaStepBase::StartStep();
    Slice();
}

Task StepSlicePizza::Slice() {
    const auto& lines = GameManager->PizzaHandler().GetCutLine();
    // The path below reads exactly two lines, so any other count is logged and ends the coroutine
    // before the knife appears.
    if (lines.size() != 2) {
        console::Error("List data cut line bi thieu hoac du ne");
        co_return;
    }
    const Vec2 start1 = lines[0].StartPoint->worldPosition(), end1 = lines[0].EndPoint->worldPosition();
    const Vec2 start2 = lines[1].StartPoint->worldPosition(), end2 = lines[1].EndPoint->worldPosition();
    PizzaPiece& pizza = GameManager->PizzaHandler().PizzaPiece();

    // The arguments run backwards to put the knife before the cut: for a cut from (0, 0) to (2, 0)
    // it appears at (-0.4, 0), and the move to the end then passes through the start.
    Node& knife = _knife->node().SetActive(true).SetWorldPosition(Beyond(end1, start1));
    tween::Fade(_knife, 1, 0.5f);
    co_await Seconds(0.5);

    AudioManager::Instance().PlaySound(ESound::cut_pizza);
    pizza.ShowCutLine1(kCutShowSeconds);
    tween::MoveWorld(knife, end1, 1);
    co_await Seconds(1);

    // Carries the knife across to the second cut, without a sound or a cut line.
    tween::MoveWorld(knife, start2, 1);
    co_await Seconds(1);

    AudioManager::Instance().PlaySound(ESound::cut_pizza);
    pizza.ShowCutLine2(kCutShowSeconds);
    tween::MoveWorld(knife, end2, 1);
    co_await Seconds(1);

    tween::MoveWorld(knife, Beyond(start2, end2), 0.5f);
    tween::Fade(_knife, 0, 0.5f);
    co_await Seconds(0.5);

    knife.SetActive(false);
    ScreenInGame->SetActiveNextButton(true);
}

}  // namespace Pizza
