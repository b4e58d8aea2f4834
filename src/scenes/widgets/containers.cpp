/*
 * Puts a `RowLayout` on a node and leaves the placing of children to it. `Row` and `Column` differ
 * in the axis alone.
 */
#include "scenes/widgets/containers.h"

namespace widgets {
namespace {

using engine::Axis;
using engine::RowLayout;
using engine::ScrollView;

Node& Line(Node& parent, std::string name, const LineOptions& options, Axis axis) {
    // No size is given, as the layout fits the node to its children.
    Node& line = Group(parent, std::move(name), {.at = options.at});
    line.Add<RowLayout>(RowLayout::Options{.axis = axis, .spacing = options.spacing, .fit = true});
    return line;
}

}  // namespace

Node& Row(Node& parent, std::string name, const LineOptions& options) {
    return Line(parent, std::move(name), options, Axis::Horizontal);
}

Node& Column(Node& parent, std::string name, const LineOptions& options) {
    return Line(parent, std::move(name), options, Axis::Vertical);
}

ScrollView& List(Node& parent, std::string name, const ListOptions& options) {
    ScrollView& list = ScrollView::AddTo(Group(parent, std::move(name), {options.at, options.size}), options.axis);
    // The layout belongs to the content, which grows with its items, while the list's own node
    // keeps `options.size` as the opening they scroll behind.
    list.content().Add<RowLayout>(
        RowLayout::Options{.axis = options.axis, .spacing = options.spacing, .padding = options.padding, .fit = true});
    return list;
}

}  // namespace widgets
