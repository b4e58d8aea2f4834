// The two pours. Each takes one pick: the tap comes down, the tea rises, and only then is there a way on.
#pragma once

#include "cooking/bubble_tea/steps/part_steps.h"
#include "framework/audio/audio_keys.h"

namespace BubbleTeaGame {

class StepBeverage : public PartStep {
public:
    // Set by the scene. The tap starts where it is parked.
    Ref<Node> Tap;
    Ref<Node> Handle;
    /// The stream, and its frames.
    Ref<SpriteRenderer> Beverage;
    std::vector<Sprite> BeverageSprites;
    float FillDuration = 0;

    void OnInit(BubbleTeaController& controller) override;
    void OnUpdateStep(int itemID) override;
    void OnComplete(Action onCompleted) override;

private:
    // Where the pours differ.
    virtual Framework::ESound sound() const { return Framework::ESound::water1; }
    virtual void Paint(GradientColorChanger& tea, Color color) const { tea.ChangeFirstPartColor(color); }
    /// All that happens while the stream runs.
    virtual Tween Fill(Cup& cup);

    Tween ShowTap();
    Tween HideTap();
    Routine BeverageAnimate();
    void StartPouring(Color color);
    void StopPouring();

    Vec2 _tapStartPosition{0};
};

class StepBeverage2 : public StepBeverage {
    Framework::ESound sound() const override { return Framework::ESound::water2; }
    void Paint(GradientColorChanger& tea, Color color) const override { tea.ChangeSecondPartColor(color); }
    Tween Fill(Cup& cup) override;
};

}  // namespace BubbleTeaGame
