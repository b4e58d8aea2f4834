// Rectangles that arrange or scroll what is added to them.
#pragma once

#include "engine/ui/scroll_view.h"
#include "scenes/widgets/basics.h"

namespace widgets {

struct LineOptions {
    Vec2 at{0};
    float spacing = 20;
};

// Both are as long as their active children, and centred on `at`.
Node& Row(Node& parent, std::string name, const LineOptions& options = {});
Node& Column(Node& parent, std::string name, const LineOptions& options = {});

struct ListOptions {
    Vec2 at{0};
    Vec2 size{0};
    engine::Axis axis = engine::Axis::Vertical;
    float spacing = 20;
    float padding = 20;
};

/// A scrolling row or column. The items go into its `content()`.
engine::ScrollView& List(Node& parent, std::string name, const ListOptions& options);

}  // namespace widgets
