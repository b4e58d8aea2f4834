/*
 * Hands its sprite and the renderer's colour to the painter, and works out the box that the sprite
 * fills in the world.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/boxes.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int order) : _sprite(std::move(sprite)) {
    SetOrder(order);
}

SpriteRenderer& SpriteRenderer::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    return *this;
}

// Bounds are in canvas pixels and the matrix works in units, so they are divided first: 384 pixels
// become 2 units.
Rect SpriteRenderer::worldBounds() const {
    const Rect pixels = _sprite.bounds();
    return BoxAround(node().worldMatrix(), {pixels.min / kPixelsPerUnit, pixels.max / kPixelsPerUnit});
}

std::unique_ptr<Component> SpriteRenderer::Duplicate() const {
    return std::make_unique<SpriteRenderer>(*this);
}

void SpriteRenderer::Paint(Painter& painter) {
    painter.Draw(_sprite, color());
}

}  // namespace engine
