/*
 * Sets up canvas nodes, hands the painter their order and clip rectangles, and fits a node to the
 * window.
 */
#include "engine/ui/canvas.h"

#include "engine/render/painter.h"
#include "engine/scene/camera.h"

namespace engine {

Node& AddCanvas(Node& parent, std::string name, int order) {
    Node& canvas = parent.AddChild(std::move(name)).SetLayer(kUiLayer);
    if (parent.GetInParents<Canvas>()) {
        canvas.SetAnchors(Anchors::Stretch());
    } else {
        canvas.SetSize(kCanvasSize).SetScale(1 / kPixelsPerUnit);
    }
    canvas.Add<Canvas>(order);
    return canvas;
}

void Canvas::PrepareDraw(Painter& painter) {
    painter.BeginCanvas(_order);
}

void FillWindow::Arrange() {
    // Adding the absolute reach of both view axes gives an upright box that covers the window even
    // under a turned parent. Subtracting the rectangle's centre cancels the pivot.
    const Affine toParent = node().parent()->worldMatrix().Inverse();
    const Vec2 view = Camera::view().size();
    node().SetAnchors({}).SetSize(glm::abs(toParent.x * view.x) + glm::abs(toParent.y * view.y));
    node().SetLocalPosition(toParent.origin - node().rect().center());
}

void RectClip::PrepareDraw(Painter& painter) {
    painter.Clip(node().rect());
}

}  // namespace engine
