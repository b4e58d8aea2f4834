// The base of what a canvas shows in a node's rectangle: images and texts.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether a press in its rectangle stops here, however transparent it is.
    bool takesPresses() const { return _takesPresses; }
    void SetTakesPresses(bool takes) { _takesPresses = takes; }

protected:
    explicit Graphic(Color color = kWhite, bool takesPresses = false) : _color(color), _takesPresses(takesPresses) {}

private:
    Color _color;
    bool _takesPresses;
};

}  // namespace engine
