/*
 * Keeps its own copy of a texture, paints it in rows for the pours and then blends its pixels for
 * the mix. CreateSprite has to come first, as the painting methods write to the texture it makes.
 * The first colour must be set before the second, whose blend reads it and whose result is the
 * mix's starting point.
 */
#include "cooking/bubble_tea/gradient_color_changer.h"

#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "engine/base/console.h"
#include "engine/render/texture.h"

namespace BubbleTeaGame {

Sprite GradientColorChanger::CreateSprite(const Sprite& original) {
    const Texture& source = *original.texture();
    _teaTexture = std::make_shared<Texture>(source.width(), source.height());
    _teaTexture->SetPixels(source.GetPixels());
    return Sprite(_teaTexture, original.size());
}

void GradientColorChanger::ChangeFirstPartColor(Color color) {
    _firstColor = color;
    for (int row = 0; row < _teaTexture->height() / 3; ++row) PaintRow(row, color);
}

void GradientColorChanger::ChangeSecondPartColor(Color color) {
    _secondColor = color;
    // With a height of 10 the band is 3: rows 0 to 2 keep the first colour, 3 to 5 blend at 0, 1/3
    // and 2/3, and 6 to 9 take the second. Below three rows the band is 0 and the condition avoids
    // the division.
    const int band = _teaTexture->height() / 3;
    for (int row = band; row < _teaTexture->height(); ++row) {
        PaintRow(row, row < 2 * band ? glm::mix(_firstColor, color, static_cast<float>(row - band) / band) : color);
    }
    _initialColors = _teaTexture->GetPixels();
}

void GradientColorChanger::StartChangeFullMixColor(const Action& onCompleted) {
    // The onCompleted of an ignored call is dropped, not queued.
    if (_gradientTween.active()) return;
    const auto blend = [this](float t) {
        _t = t;
        UpdateMixColor();
    };
    _gradientTween = tween::Value(this, _t, 1, BubbleTeaGameConfig::MixColorDuration, blend).OnComplete([onCompleted] {
        console::Log("Gradient change completed");
        Run(onCompleted);
    });
}

void GradientColorChanger::PaintRow(int row, Color color) {
    for (int x = 0; x < _teaTexture->width(); ++x) _teaTexture->SetPixel(x, row, color);
}

void GradientColorChanger::UpdateMixColor() {
    const Color mixed = glm::mix(_firstColor, _secondColor, 0.5f);
    // _t applies to what the last step left: two steps at 0.5 leave a quarter of the difference,
    // and a step at 1 leaves none.
    for (Color& pixel : _initialColors) pixel = glm::mix(pixel, mixed, _t);
    _teaTexture->SetPixels(_initialColors);
}

}  // namespace BubbleTeaGame
