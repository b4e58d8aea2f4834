/*
 * Turns a pick from the strip into a part on the drink and moves the tutorial's hand along. A pick
 * creates the part under its holder, records it with the drink, places or drops it, and sends the
 * hand to Next. Cup, topping, lid, straw and label replace the one before, while pearls
 * accumulate. PartStep reports the pick on completion; StepBubble reports its own as they come.
 */
#include "cooking/bubble_tea/steps/part_steps.h"

#include "engine/base/random.h"
#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"

namespace BubbleTeaGame {

void PartStep::OnStart() {
    StepBase::OnStart();
    TutorialController->SetHandPos(EPointType::FirstItem).ShowHandTutorial(1);
}

void PartStep::OnComplete(Action onCompleted) {
    StepBase::OnComplete(std::move(onCompleted));
    TutorialController->HideHandTutorial();
    Controller->ReportPick();
}

void PartStep::PointAtNext(float delay) {
    TutorialController->HideHandTutorial();
    TutorialController->SetHandPos(EPointType::NextButton).ShowHandTutorial(delay);
}

void StepCup::OnStart() {
    // Bypasses PartStep::OnStart, which would send the hand to the strip: a cup is already in
    // place here and Next is on.
    StepBase::OnStart();
    _targetPos = CreateNewCup(0).node().localPosition();
    ScreenInGame->SetActiveButtonNextStep(true).ItemPanel().SetSelectedItemUI(0);
    PointAtNext(2);
}

void StepCup::OnUpdateStep(int itemID) {
    StepBase::OnUpdateStep(itemID);
    // Blocks the strip and Next until the sequence ends, so a second pick can't start a swap while
    // the old cup is leaving.
    SetSwapping(true);
    // Next is off during the swap, so the hand must not point at it.
    TutorialController->HideHandTutorial();
    HandleNewCup(itemID).OnComplete([this] {
        SetSwapping(false);
        PointAtNext();
    });
    ScreenInGame->ItemPanel().SetSelectedItemUI(itemID);
}

void StepCup::OnComplete(Action onCompleted) {
    PartStep::OnComplete(std::move(onCompleted));
    SetSwapping(false);
}

Cup& StepCup::CreateNewCup(int itemID) {
    Cup& cup = ReplacePart(Drink().CurrentCup(), itemID, Drink().node());
    cup.node().SetLocalPosition(Vec2(0));
    Drink().SetCup(cup);
    return cup;
}

Tween StepCup::HandleNewCup(int itemID) {
    // The new cup is made in a callback because CreateNewCup despawns the old one, which must
    // finish hiding first. OnShow's tween isn't appended, so the sequence doesn't wait for it, and
    // the strip and Next come back while the cup is still appearing.
    return Sequence(this).Append(Drink().CurrentCup()->OnHide(_targetPos)).AppendCallback([this, itemID] {
        CreateNewCup(itemID).OnShow(_targetPos);
    });
}

void StepCup::SetSwapping(bool swapping) {
    ScreenInGame->SetInteractableButtonNext(!swapping).ItemPanel().SetActiveMask(swapping);
}

void DropStep::OnUpdateStep(int itemID) {
    StepBase::OnUpdateStep(itemID);
    AudioManager::Instance().PlaySound(ESound::drop);
}

Tween DropStep::ShowSpawner() {
    return tween::MoveLocalY(_spawner, 0, 1);
}

Tween DropStep::HideSpawner() {
    return tween::MoveLocalY(_spawner, 3, 1).SetDelay(_spawnerDelay);
}

void StepBubble::OnStart() {
    PartStep::OnStart();
    // The step ends itself on the third pick: the count goes 1, 2, 3, and 3 is the first above 2.
    _stepCount = 0;
}

void StepBubble::OnUpdateStep(int itemID) {
    DropStep::OnUpdateStep(itemID);
    Controller->ReportPick();
    Setup(Row(itemID).Prefab);
    // Completing hides the hand, so that comes first.
    if (++_stepCount > 2) Controller->CompleteCurrentStep();
    PointAtNext(1);
}

void StepBubble::OnComplete(Action onCompleted) {
    // Calls StepBase directly, since PartStep::OnComplete would report the last pick a second
    // time.
    StepBase::OnComplete(std::move(onCompleted));
    TutorialController->HideHandTutorial();
    Drink().SetBubbleDropped(true);
}

void StepBubble::Setup(const Template& pearl) {
    for (int count = Random::Int(3, 5); count > 0; --count) {
        const Ref<Bubble> bubble = CreateItem(pearl, *_bubbleHolder).Get<Bubble>();
        // Scattered, so that the pearls of one pick don't all start on the same spot.
        bubble->Setup({Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f)});
        Drink().AddBubble(bubble);
    }
}

void StepTopping::OnUpdateStep(int itemID) {
    DropStep::OnUpdateStep(itemID);
    Topping& topping = ReplacePart(Drink().CurrentTopping(), itemID, *_toppingHolder);
    Drink().SetTopping(topping);
    topping.Setup(Vec2(0));
    PointAtNext();
}

void MarkedStep::OnUpdateStep(int itemID) {
    StepBase::OnUpdateStep(itemID);
    Place(itemID);
    ScreenInGame->ItemPanel().SetSelectedItemUI(itemID);
    PointAtNext();
}

void StepLid::Place(int itemID) {
    Lid& lid = ReplacePart(Drink().CurrentLid(), itemID, *_lidHolder);
    Drink().SetLid(lid);
    lid.Setup(Vec2(0));
}

void StepStraw::OnStart() {
    PartStep::OnStart();
    // Straw::Setup aligns the straw in world space, but its landing centres it within its holder.
    // A drink left tilted would make the two disagree.
    Drink().SetDefaultRotation();
}

void StepStraw::Place(int itemID) {
    Straw& straw = ReplacePart(Drink().CurrentStraw(), itemID, *_strawHolder);
    Drink().SetStraw(straw);
    straw.Setup(Vec2(0));
}

void StepLabel::Place(int itemID) {
    // The holder belongs to the cup, not to this step, so a cup must be in the drink before a
    // label can be placed.
    Label& label = ReplacePart(Drink().CurrentLabel(), itemID, *Drink().CurrentCup()->LabelHolder());
    Drink().SetLabel(label);
    label.node().SetLocalPosition(Vec2(0));
}

}  // namespace BubbleTeaGame
