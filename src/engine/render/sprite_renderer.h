// Shows one sprite in the world, its pivot on the node.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int order = 0);

    const Sprite& sprite() const { return _sprite; }
    SpriteRenderer& SetSprite(Sprite sprite);

    /// The upright box around the sprite, in world units.
    Rect worldBounds() const;

    std::unique_ptr<Component> Duplicate() const override;

private:
    void Paint(Painter& painter) override;

    Sprite _sprite;
};

}  // namespace engine
