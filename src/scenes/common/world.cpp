/*
 * Places a sprite in the world, converting its position with `Units`; an empty sprite name gives a
 * renderer with a default `Sprite`.
 */
#include "scenes/common/world.h"

namespace scenes {

SpriteRenderer& Prop(Node& parent, std::string name, const PropOptions& options) {
    const Sprite sprite = options.sprite.empty() ? Sprite() : Sprite(options.sprite);
    auto& renderer = parent.AddChild(std::move(name), Units(options.at)).Add<SpriteRenderer>(sprite, options.order);
    renderer.SetSortingLayer(options.layer);
    return renderer;
}

}  // namespace scenes
