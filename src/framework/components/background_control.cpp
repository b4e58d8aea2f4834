/*
 * Fits a sprite to the camera's view by scaling its node sideways only, and switches its renderer
 * on and off.
 */
#include "framework/components/background_control.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"

void BackgroundControl::Started() {
    if (_scaleFit) ScaleFit();
}

void BackgroundControl::ScaleFit() {
    // Measured unstretched, or a second fit would undo the first.
    node().SetScale(1);
    const float viewWidth = Camera::view().size().x;
    const float spriteWidth = renderer().worldBounds().size().x;
    // A sprite 16 wide in a view 20 wide gets 1.25. The zero check also keeps the division valid.
    if (spriteWidth > 0 && spriteWidth < viewWidth) node().SetScale({viewWidth / spriteWidth, 1});
}

void BackgroundControl::SetActive(bool isActive) {
    renderer().SetEnabled(isActive);
}

SpriteRenderer& BackgroundControl::renderer() const {
    return *node().Get<SpriteRenderer>();
}
