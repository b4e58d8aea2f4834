// The base of what is drawn in the world. Under a canvas it is drawn in pixels and in tree order, as an image is.
#pragma once

#include "engine/base/math.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer : public Component {
public:
    /// Multiplies the picture.
    Color color() const { return _color; }
    Renderer& SetColor(Color color);
    float alpha() const { return _color.a; }
    Renderer& SetAlpha(float alpha);

    /// Outside any sorting group, a node on `kUiLayer` sorts on the UI layer whatever is set here.
    SortingLayer sortingLayer() const { return _sorting.layer; }
    Renderer& SetSortingLayer(SortingLayer layer);
    int order() const { return _sorting.order; }
    Renderer& SetOrder(int order);

    Masking masking() const { return _masking; }
    Renderer& SetMasking(Masking masking);

    void Draw(Painter& painter) final;

protected:
    /// Draws one item, already sorted and masked; not called at alpha 0. Applying `color()` is left to it.
    virtual void Paint(Painter& painter) = 0;

private:
    Color _color = kWhite;
    Sorting _sorting;
    Masking _masking = Masking::None;
};

}  // namespace engine
