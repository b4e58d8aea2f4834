// The root of an interface. All below a canvas is measured in canvas pixels and drawn in tree order.
#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Adds the 1080 x 1920 canvas, centred in the window. Under another canvas, it fills its parent.
Node& AddCanvas(Node& parent, std::string name, int order);

/// Canvases are drawn by their order, lowest first. Added to a node inside a canvas, it gives that node an order
/// of its own.
class Canvas : public Component {
public:
    explicit Canvas(int order) : _order(order) {}

    int order() const { return _order; }

    void PrepareDraw(Painter& painter) override;
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Canvas>(*this); }

private:
    int _order;
};

/// Keeps its node's rectangle over the whole window, which may show more than the canvas.
class FillWindow : public Component {
public:
    void Enabled() override { Arrange(); }
    void Arrange() override;
};

/// What is below this node is drawn, and can be pressed, only inside its rectangle.
class RectClip : public Component {
public:
    void PrepareDraw(Painter& painter) override;
};

}  // namespace engine
