/*
 * Keeps a group's alpha between 0 and 1 and multiplies it into the painter's.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.f, 1.f);
}

void CanvasGroup::PrepareDraw(Painter& painter) {
    painter.MultiplyAlpha(_alpha);
}

}  // namespace engine
