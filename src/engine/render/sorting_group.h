// Makes a subtree one thing of the world: its parts sort among themselves, and its masks reach nothing outside it.
// While it is disabled, they belong to the group around it.
//
// A group's masking holds for everything in it, inner groups too, so nested groups intersect their masks:
//
//     tea      SortingGroup, Inside
//       shape    SpriteMask: the cup
//       liquid   SortingGroup, Inside
//         level    SpriteMask: moves up and down
//         colour   SpriteRenderer: shows in the cup, below the level
#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace engine {

class SortingGroup : public Component {
public:
    /// An outermost group sorts on the default layer, or on the UI layer if its node is on `kUiLayer`. The masking
    /// holds for all in the group but its own renderers that have a masking of their own.
    explicit SortingGroup(int order = 0, Masking masking = Masking::None)
        : _sorting{.order = order}, _masking(masking) {}

    void PrepareDraw(Painter& painter) override;
    std::unique_ptr<Component> Duplicate() const override;

private:
    Sorting _sorting;
    Masking _masking;
};

}  // namespace engine
