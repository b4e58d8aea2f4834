#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "framework/extensions/rect_extension.h"

namespace Framework::RendererExtension {

/// Whether any of the box around it is in the window.
inline bool IsVisibleFromCamera(const engine::SpriteRenderer& renderer) {
    return RectExtension::Intersects(renderer.worldBounds(), engine::Camera::view());
}

}  // namespace Framework::RendererExtension
