// What is drawn over what, and what masks let through.
#pragma once

namespace engine {

enum class SortingLayer { Background, Default, Foreground, UI };

/// Back to front by layer, then by order, then in tree order.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

/// Where something shows, with regard to all the masks of its sorting group together.
enum class Masking { None, Inside, Outside };

}  // namespace engine
