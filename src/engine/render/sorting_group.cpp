/*
 * Opens a painter group with this component's sorting and masking when its node is prepared for
 * drawing.
 */
#include "engine/render/sorting_group.h"

#include "engine/render/painter.h"

namespace engine {

void SortingGroup::PrepareDraw(Painter& painter) {
    painter.BeginGroup(_sorting, _masking);
}

std::unique_ptr<Component> SortingGroup::Duplicate() const {
    return std::make_unique<SortingGroup>(*this);
}

}  // namespace engine
