/*
 * Measures a node's active children and places them by the middle of their rectangles, so that
 * their pivots don't matter. `Arrange` settles the layouts of the children first, then has
 * `PlaceChildren` add up the length, resize the node if it is to fit, and only then set positions,
 * which depend on the new size.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

auto ActiveChildren(const Node& node) {
    return node.children() | std::views::filter([](const auto& child) { return child->activeSelf(); });
}

/// Puts the middle of a child's rectangle so far to the right of, and below, its parent's top left corner.
void Place(Node& child, Vec2 fromTopLeft) {
    // The vertical way is turned round because local y grows upwards.
    const Vec2 corner = child.parent()->rect().At({0, 1});
    child.SetLocalPosition(corner + fromTopLeft * Vec2(1, -1) - child.rect().center());
}

// `SetSize` takes what is added to the stretch of the anchors. To be 300 wide between anchors 0
// and 1 of a parent of 500, a node is given -200.
void Resize(Node& node, int axis, float length) {
    const Vec2 stretch = node.parent()->size() * (node.anchors().max - node.anchors().min);
    Vec2 size = node.size();
    size[axis] = length;
    node.SetSize(size - stretch);
}

/// Of so many things in a line, with gaps between them.
float Gaps(int count, float spacing) {
    return std::max(count - 1, 0) * spacing;
}

}  // namespace

void Layout::Arrange() {
    // Layouts inside come first: they may change the size of their nodes.
    for (const auto& child : ActiveChildren(node())) {
        if (const auto inner = child->Get<Layout>(); inner && inner->enabled()) inner->Arrange();
    }
    PlaceChildren();
}

void RowLayout::PlaceChildren() {
    const int along = static_cast<int>(_options.axis);
    auto children = ActiveChildren(node());
    float length = 2 * _options.padding + Gaps(std::ranges::distance(children), _options.spacing);
    for (const auto& child : children) length += child->size()[along];
    if (_options.fit) Resize(node(), along, length);

    // Three children of 100 with spacing 10 and padding 20 need 360. Centred in 400, the first
    // starts at 20 + 20 = 40.
    float next = (node().size()[along] - length) * Fraction(_options.align) + _options.padding;
    for (const auto& child : children) {
        Vec2 center = node().size() / 2.f;
        center[along] = next + child->size()[along] / 2;
        Place(*child, center);
        next += child->size()[along] + _options.spacing;
    }
}

void GridLayout::PlaceChildren() {
    const auto& [cell, spacing, fixedColumns, padding, align, fit] = _options;
    auto children = ActiveChildren(node());
    const int count = std::ranges::distance(children);
    // At least one column, or an empty grid would divide by zero below.
    const int columns = fixedColumns > 0 ? fixedColumns : std::max(count, 1);
    // Rounded up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 extent =
        cell * Vec2(columns, rows) + Vec2(Gaps(columns, spacing.x), Gaps(rows, spacing.y)) + 2.f * padding;
    if (const int axis = fixedColumns > 0 ? 1 : 0; fit) Resize(node(), axis, extent[axis]);

    const Vec2 first = Vec2((node().size().x - extent.x) * Fraction(align), 0) + padding + cell / 2.f;
    for (int index = 0; const auto& child : children) {
        Place(*child, first + (cell + spacing) * Vec2(index % columns, index / columns));
        ++index;
    }
}

}  // namespace engine
