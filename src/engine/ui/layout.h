// Components that place their node's active children, from the left and from the top, at the end of every frame.
#pragma once

#include "engine/scene/node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };
/// Left or top; the middle; right or bottom.
enum class Align { Start, Center, End };

/// How much of the spare room lies before something that is aligned so.
constexpr float Fraction(Align align) {
    return static_cast<int>(align) / 2.f;
}

class Layout : public Component {
public:
    /// May be called at any time, to have the positions before the frame ends.
    void Arrange() final;

private:
    virtual void PlaceChildren() = 0;
};

/// One child after another, each at its own size and centred across the row. A vertical row is a column.
class RowLayout : public Layout {
public:
    struct Options {
        Axis axis = Axis::Horizontal;
        float spacing = 0;
        /// Before the first child and after the last.
        float padding = 0;
        Align align = Align::Center;
        /// Makes the node as long as its children.
        bool fit = false;
    };

    explicit RowLayout(const Options& options) : _options(options) {}

    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<RowLayout>(*this); }

private:
    void PlaceChildren() override;

    Options _options;
};

/// Each child in the middle of a cell, row by row. The children keep their sizes.
class GridLayout : public Layout {
public:
    struct Options {
        Vec2 cell{100};
        Vec2 spacing{0};
        /// With 0, all the children are in one row.
        int columns = 0;
        Vec2 padding{0};
        /// Where the columns stand in the node's width.
        Align align = Align::Center;
        /// Makes the node as high as its rows or, with one endless row, as wide as that.
        bool fit = false;
    };

    explicit GridLayout(const Options& options) : _options(options) {}
    const Options& options() const { return _options; }

private:
    void PlaceChildren() override;

    Options _options;
};

}  // namespace engine
