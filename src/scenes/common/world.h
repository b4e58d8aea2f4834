// For building what stands in the world. Drawings are measured in canvas pixels, and the world in units.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "framework/prelude.h"

namespace scenes {

constexpr float Units(float pixels) {
    return pixels / kPixelsPerUnit;
}

constexpr Vec2 Units(Vec2 pixels) {
    return {Units(pixels.x), Units(pixels.y)};
}

struct PropOptions {
    /// Empty for one whose sprite comes later.
    std::string_view sprite;
    /// In canvas pixels from the parent.
    Vec2 at{0};
    int order = 0;
    SortingLayer layer = SortingLayer::Default;
};

/// A child that shows one drawing.
SpriteRenderer& Prop(Node& parent, std::string name, const PropOptions& options);

}  // namespace scenes
