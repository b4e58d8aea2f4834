/*
 * Lets the cup be tilted, follows the swing count through DragAndRotate's static event, and starts
 * the colour mix once the total is reached. OnStart subscribes and OnComplete unsubscribes, so
 * swings count for this step only in between. OnStart and OnComplete don't call StepBase's
 * versions, so this step clears its own screen items and runs onCompleted itself.
 */
#include "cooking/bubble_tea/steps/step_shake.h"

#include "cooking/bubble_tea/bubble_tea_cup.h"
#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "engine/skeleton/skeleton.h"
#include "framework/audio/audio_manager.h"

namespace BubbleTeaGame {

void StepShake::OnInit(BubbleTeaController& controller) {
    StepBase::OnInit(controller);
    _handAnimation->node().SetActive(false);
}

void StepShake::OnStart() {
    DragAndRotate::OnRotationCountChanged.Subscribe(this, &StepShake::OnRotationCountChanged);
    Controller->TeaCup().CurrentCup()->SetActiveRotate(true);
    ScreenInGame->SetDescription(DescriptionLocalized).SetActiveShakeIcon(true).ShakeProgressBar().SetActive(true);
    _handAnimation->node().SetActive(true);
}

void StepShake::OnRotationCountChanged(int count) {
    // Each side stops counting at its own maximum, so the sum is reached only when both are full.
    // With maxima of 3 and 3, three swings to the left alone stay at 3 / 6 = 0.5.
    constexpr int kSwings = BubbleTeaGameConfig::MaxLeftRotationCount + BubbleTeaGameConfig::MaxRightRotationCount;
    AudioManager::Instance().PlaySound(ESound::shake);
    ScreenInGame->ShakeProgressBar().SetProgressValue(static_cast<float>(count) / kSwings);
    if (count < kSwings) return;

    ScreenInGame->StopDescription().SetActiveShakeIcon(false).SetActiveButtonNextStep(true);
    Controller->TeaCup().CurrentCup()->GradientColorChanger()->StartChangeFullMixColor();
    _handAnimation->node().SetActive(false);
    TutorialController->SetHandPos(EPointType::NextButton).ShowHandTutorial(0.5f);
    // The delay leaves the full bar in view for a moment. Next is already on by then, so
    // OnComplete hides the bar as well.
    tween::DelayedCall(this, 0.3f, [this] { ScreenInGame->ShakeProgressBar().SetActive(false); });
}

void StepShake::OnComplete(Action onCompleted) {
    TutorialController->HideHandTutorial();
    BubbleTeaCup& drink = Controller->TeaCup();
    drink.CurrentCup()->SetActiveRotate(false);
    // The contents are frozen before the drink's rotation is reset, or that turn would push them
    // about. A topping must be in the drink by now.
    drink.CurrentTopping()->SetActiveCollider(false);
    drink.SetActiveBubbleColliders(false);
    drink.SetDefaultRotation();
    ScreenInGame->SetActiveShakeIcon(false).ShakeProgressBar().SetActive(false);
    Controller->ResetTeaCupPositon();
    DragAndRotate::OnRotationCountChanged.Unsubscribe(this);
    // Last, so that whatever follows finds the cup reset and this step unsubscribed.
    Run(onCompleted);
}

}  // namespace BubbleTeaGame
