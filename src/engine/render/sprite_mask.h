// An unseen shape, made of the pixels of a sprite that are at least half opaque. The masks of a sorting group unite,
// and whatever in that group asks for it shows only inside or only outside them.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class SpriteMask : public Component {
public:
    explicit SpriteMask(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

    const Sprite& sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    void Draw(Painter& painter) override;
    std::unique_ptr<Component> Duplicate() const override;

private:
    Sprite _sprite;
};

}  // namespace engine
