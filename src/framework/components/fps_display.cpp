/*
 * Smooths the real frame time and writes it to a label created with the component. Each tick also
 * moves and scales the label to follow the camera's view.
 */
#include "framework/components/fps_display.h"

#include <fmt/core.h>

#include "engine/base/time.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

constexpr int kOrder = 4900;
constexpr float kSmoothing = 0.1f;
constexpr Text::Style kStyle{
    .size = kCanvasSize.y / 25, .color = Rgb(0xFFFF00), .align = Align::Start, .verticalAlign = Align::Start};

}  // namespace

void FPSDisplay::Created() {
    _label = AddCanvas(node(), "FPSCanvas", kOrder).AddChild("label").Add<Text>(kStyle);
}

void FPSDisplay::Enabled() {
    _label->SetEnabled(true);
}

void FPSDisplay::Disabled() {
    if (_label) _label->SetEnabled(false);
}

void FPSDisplay::Tick() {
    // Moves a tenth of the way to the newest frame: from 0, steady 20 ms frames read 2, then 3.8.
    deltaTime += (Time::realDelta() - deltaTime) * kSmoothing;
    // Skipping zero avoids dividing by it.
    if (deltaTime > 0) _label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));

    const Rect view = Camera::view();
    _label->node().SetWorldPosition(view.At({0, 1})).SetScale(view.size().y * kPixelsPerUnit / kCanvasSize.y);
}
