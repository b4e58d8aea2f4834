// Walks the scene and turns it into a `DrawList`; components meet it in `PrepareDraw` and `Draw`.
//
// Whatever is drawn is measured in pixels about the node's origin. Under a canvas those are the node's own units;
// in the world 192 of them make one.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"

namespace engine {

class Node;

class Painter {
public:
    /// Everything that is active now. The list is good until the next call. A `whole` one waits for whatever is not
    /// ready, and so does one after a few held back in a row.
    const DrawList& PaintScene(bool whole = false);
    const DrawList& list() const { return _list; }
    /// Whether something in the list was not ready to be seen, so that its frame must not be shown.
    bool heldBack() const { return _heldBack; }

    // For `PrepareDraw`. Each holds for the node and all below it.

    /// Draws in tree order, at this order of the UI sorting layer.
    void BeginCanvas(int order);
    /// Sorts what follows among itself, as one thing of the world, and keeps its masks to itself.
    void BeginGroup(Sorting sorting, Masking contents);
    /// At 0 the node and all below it are skipped.
    void MultiplyAlpha(float alpha) { _state.alpha *= alpha; }
    /// To a rectangle of the node's own space, which is taken to be upright. Clips intersect.
    void Clip(const Rect& rect);
    void GreyOut() { _state.grey = true; }

    // For `Draw`. All that one component draws is one item, in the order it was drawn.

    /// Places the item in the world; call it first. Under a canvas, tree order holds instead.
    void SortAs(Sorting sorting, Masking masking = Masking::None);
    /// The item is not shown, but adds to the masks of its group; call it first.
    void UseAsMask() { _item.isMask = true; }
    /// Whether what is not ready must be waited for, rather than held back.
    bool mustBeWhole() const { return _mustBeWhole; }
    /// Something cannot be drawn yet, though it is due in this frame: the frame must not be shown.
    void HoldBack() { _heldBack = true; }

    /// A sprite with its pivot at the origin of `placement`. A backdrop goes on to the edges of the window.
    void Draw(const Sprite& sprite, Color color = kWhite, const Affine& placement = {});
    /// A part of a sprite, in fractions from its bottom left corner, stretched over `target`.
    void DrawPart(const Sprite& sprite, const Rect& part, const Rect& target, Color color);

    /// From the pixels that are drawn to the world.
    Affine pixelMatrix() const;

private:
    /// What a node inherits.
    struct State {
        Affine matrix;
        Rect clip;
        float alpha = 1;
        int group = 0;
        int canvasOrder = 0;
        bool inCanvas = false;
        bool grey = false;
    };

    /// What the component that is drawing has asked for.
    struct Item {
        Sorting sorting;
        Masking masking = Masking::None;
        bool isMask = false;
    };

    void Visit(const Node& node);
    Sorting Resolve(Sorting sorting) const;
    void DrawBackdrop(const Picture& picture, const Affine& toWorld, Color color);
    void AddQuad(const Picture& picture, const Rect& part, const Rect& target, const Affine& toWorld, Color color);

    const Node* _node = nullptr;
    State _state;
    Item _item;
    DrawList _list;
    bool _heldBack = false;
    int _heldInARow = 0;
    bool _mustBeWhole = false;
};

}  // namespace engine
