// Paints one cup's tea: the first pour at the bottom, the second on top and a blend between, until it is mixed.
#pragma once

#include "framework/prelude.h"

namespace BubbleTeaGame {

class GradientColorChanger : public Component {
public:
    /// A sprite like `original`, over a copy of its texture. That copy is what gets painted.
    Sprite CreateSprite(const Sprite& original);

    void ChangeFirstPartColor(Color color);
    void ChangeSecondPartColor(Color color);

    /// Blends all of the tea to the mean of its two colours. Ignored during a mix.
    void StartChangeFullMixColor(const Action& onCompleted = {});
    void PauseMixColorChange() { _gradientTween.Pause(); }
    void ResumeMixColorChange() { _gradientTween.Play(); }

private:
    void PaintRow(int row, Color color);
    void UpdateMixColor();

    std::shared_ptr<Texture> _teaTexture;
    Color _firstColor{0};
    Color _secondColor{0};
    float _t = 0;
    /// The pixels after the second pour, blended in place.
    std::vector<Color> _initialColors;
    Tween _gradientTween;
};

}  // namespace BubbleTeaGame
