/*
 * Runs a pour as one tween sequence: tap down, handle turned, stream on, tea rising, then stream
 * off and Next shown. Paint, Fill and sound are the hooks by which the second pour differs. The
 * stream's frames come from a routine that runs beside the sequence until StopPouring ends it. The
 * tap's parked position is saved in OnInit, so that must run before a pour.
 */
#include "cooking/bubble_tea/steps/step_beverage.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"

namespace BubbleTeaGame {
namespace {

constexpr float kMove = 0.5f;
constexpr float kPause = 0.2f;

}  // namespace

void StepBeverage::OnInit(BubbleTeaController& controller) {
    PartStep::OnInit(controller);
    _tapStartPosition = Tap->localPosition();
    Tap->SetActive(false);
    Beverage->node().SetActive(false);
}

void StepBeverage::OnUpdateStep(int itemID) {
    AudioManager::Instance().PlaySound(sound());
    TutorialController->HideHandTutorial();
    // With the strip gone there can be no second pick during the pour.
    ScreenInGame->StopDescription().ItemPanel().OnHide();

    Cup& cup = *Drink().CurrentCup();
    const Color color = Row(itemID).Color;
    Paint(*cup.GradientColorChanger(), color);
    // ShowTap and Fill are called now, to build their tweens, but StartPouring sits in a callback
    // so that it waits its turn. The stream starts at 0.5 + 0.2 + 0.5 + 0.2 = 1.4 into the
    // sequence.
    Sequence(this)
        .Append(ShowTap())
        .AppendInterval(kPause)
        .AppendCallback([this, color] { StartPouring(color); })
        .Append(Fill(cup))
        .OnComplete([this] {
            AudioManager::Instance().StopSound(sound());
            StopPouring();
            ScreenInGame->SetActiveButtonNextStep(true);
            PointAtNext();
        });
}

void StepBeverage::OnComplete(Action onCompleted) {
    PartStep::OnComplete(std::move(onCompleted));
    StopPouring();
}

Tween StepBeverage::Fill(Cup& cup) {
    // The interval keeps the stream running for another 0.5 after the tea has risen.
    return Sequence(this).Append(cup.FillTea(FillDuration)).AppendInterval(0.5f);
}

Tween StepBeverage2::Fill(Cup& cup) {
    return Sequence(this).Append(cup.FillSecondStepTea(FillDuration)).Join(cup.UpdateSurface(0, FillDuration));
}

void StepBeverage::StartPouring(Color color) {
    Beverage->SetColor(color).node().SetActive(true);
    BeverageAnimate();
}

// Called when the pour ends and again when the step completes. BeverageAnimate has no exit of its
// own, so stopping the routines is what ends it.
void StepBeverage::StopPouring() {
    HideTap();
    StopAllRoutines();
}

Tween StepBeverage::ShowTap() {
    // After a quick pick it is still leaving from the pour before.
    tween::Kill(Tap);
    tween::Kill(Handle);
    Tap->SetActive(true);
    return Sequence(this)
        .Append(tween::MoveLocalY(Tap, 4, kMove))
        .AppendInterval(kPause)
        .Append(tween::Rotate(Handle, 0, kMove));
}

Tween StepBeverage::HideTap() {
    // No sequence, so that the next pour can call it off.
    Beverage->node().SetActive(false);
    tween::Rotate(Handle, 25, kMove);
    // The tap waits 0.5 + 0.2 = 0.7, which lets the handle finish turning first, and is switched
    // off once parked.
    return tween::MoveLocalY(Tap, _tapStartPosition.y, kMove).SetDelay(kMove + kPause).OnComplete([this] {
        Tap->SetActive(false);
    });
}

Routine StepBeverage::BeverageAnimate() {
    // The sprite already showing counts as frame 0, so three sprites follow as 1, 2, 0, 1. The
    // list must not be empty, as its size is the divisor.
    for (std::size_t frame = 1;; ++frame) {
        co_await Seconds(0.1);
        Beverage->SetSprite(BeverageSprites[frame % BeverageSprites.size()]);
    }
}

}  // namespace BubbleTeaGame
