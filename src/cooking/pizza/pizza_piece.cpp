/*
 * Shows, hides and fades the layers of one piece, and works out from its mask where the slice's
 * middle lies. A copied piece gets its references turned to its own layers in `Relink`, so that
 * changing one slice leaves the others alone.
 */
#include "cooking/pizza/pizza_piece.h"

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/clone.h"
#include "engine/tween/shortcuts.h"

namespace Pizza {
namespace {

void Reveal(Ref<SpriteRenderer> line, float duration, float delay) {
    // Alpha goes to 0 before the node is switched on, so the line does not flash up during the
    // delay.
    line->SetColor(kWhite).SetAlpha(0).node().SetActive(true);
    tween::Fade(line, 1, duration).SetDelay(delay);
}

}  // namespace

void PizzaPiece::SetActiveDoughNormal(bool active) {
    _doughNormal->node().SetActive(active);
}

void PizzaPiece::SetActiveDoughCooked(bool active) {
    _doughCooked->node().SetActive(active);
}

void PizzaPiece::SetActiveCutLines(bool active) {
    _cutLine1->node().SetActive(active);
    _cutLine2->node().SetActive(active);
}

PizzaPiece& PizzaPiece::SetMask(Sprite sprite, Vec2 position) {
    _mask->SetSprite(std::move(sprite));
    _mask->node().SetLocalPosition(position);
    return *this;
}

void PizzaPiece::SetSauce(Sprite sprite) {
    _sauceDone->SetSprite(std::move(sprite));
}

void PizzaPiece::Cooked(float duration) {
    // The baked dough must be showing before the raw one above it starts to fade, or the fade
    // would uncover a gap.
    SetActiveDoughCooked(true);
    tween::Fade(_doughNormal, 0, duration).OnComplete([this] { SetActiveDoughNormal(false); });
}

void PizzaPiece::ShowCutLine1(float duration) {
    Reveal(_cutLine1, duration, 0.3f);
}

void PizzaPiece::ShowCutLine2(float duration) {
    Reveal(_cutLine2, duration, 0.2f);
}

Vec2 PizzaPiece::middle() const {
    // The sprite's bounds are in pixels, so they are scaled to units first. The mask's local
    // matrix then carries the point into the piece's space.
    return _mask->node().localMatrix() * (_mask->sprite().bounds().center() / kPixelsPerUnit);
}

void PizzaPiece::Relink(const CloneMap& map) {
    // `Duplicate` copies the references as they are, still pointing at the original's layers. A
    // new reference to a layer has to be added here too, or a copy would change the original.
    map.Relink(_doughNormal, _doughCooked, _sauceDone, _cutLine1, _cutLine2, _mask, _edges);
}

}  // namespace Pizza
