/*
 * Tells the painter to take a mask, then hands it the sprite; the order of the two matters.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/painter.h"

namespace engine {

void SpriteMask::Draw(Painter& painter) {
    painter.UseAsMask();
    painter.Draw(_sprite);
}

std::unique_ptr<Component> SpriteMask::Duplicate() const {
    return std::make_unique<SpriteMask>(*this);
}

}  // namespace engine
