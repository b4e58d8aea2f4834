/*
 * Converts between world units and window pixels by one scale, worked out anew from the window's
 * size at each call.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include "engine/base/static.h"

namespace engine {
namespace {

// Half the canvas, 540 x 960, until a size is set.
Static<Vec2> screen(kCanvasSize / 2.f);

}  // namespace

Vec2 Camera::screenSize() {
    return *screen;
}

void Camera::SetScreenSize(Vec2 pixels) {
    *screen = glm::max(pixels, Vec2(1));
}

Rect Camera::view() {
    return Rect::Around(Vec2(0), *screen / screenPixelsPerUnit());
}

// The tighter side decides: a 540 x 1920 window has zooms 0.5 and 1, so a unit is 96 pixels and
// the view is 5.625 x 20 units.
float Camera::screenPixelsPerUnit() {
    const Vec2 zoom = *screen / kCanvasSize;
    return std::min(zoom.x, zoom.y) * kPixelsPerUnit;
}

Vec2 Camera::ScreenToWorld(Vec2 point) {
    return (point - *screen / 2.f) / screenPixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 point) {
    return point * screenPixelsPerUnit() + *screen / 2.f;
}

}  // namespace engine
