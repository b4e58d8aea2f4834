// The step without a strip: the player swings the cup from side to side until its two teas mix.
#pragma once

#include "cooking/bubble_tea/bubble_tea_controller.h"

namespace BubbleTeaGame {

class StepShake : public StepBase {
public:
    // Set by the scene.
    Ref<Skeleton> _handAnimation;

    void OnInit(BubbleTeaController& controller) override;
    void OnStart() override;
    void OnComplete(Action onCompleted) override;

private:
    void OnRotationCountChanged(int count);
};

}  // namespace BubbleTeaGame
