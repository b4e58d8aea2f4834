/*
 * Stores how a thing is tinted, sorted and masked, and skips `Paint` when it is fully transparent.
 */
#include "engine/render/renderer.h"

#include "engine/render/painter.h"

namespace engine {

Renderer& Renderer::SetColor(Color color) {
    _color = color;
    return *this;
}

Renderer& Renderer::SetAlpha(float alpha) {
    _color.a = alpha;
    return *this;
}

Renderer& Renderer::SetSortingLayer(SortingLayer layer) {
    _sorting.layer = layer;
    return *this;
}

Renderer& Renderer::SetOrder(int order) {
    _sorting.order = order;
    return *this;
}

Renderer& Renderer::SetMasking(Masking masking) {
    _masking = masking;
    return *this;
}

void Renderer::Draw(Painter& painter) {
    if (_color.a <= 0) return;
    // This comes before `Paint`, because `SortAs` would clear a mask flag set there.
    painter.SortAs(_sorting, _masking);
    Paint(painter);
}

}  // namespace engine
