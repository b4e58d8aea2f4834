/*
 * Walks the active nodes depth first and turns what their components draw into quads in world
 * space. `Visit` carries the inherited state down: `PrepareDraw` may change it for a node and its
 * descendants, and it is put back on the way out. `Draw` and `DrawPart` end in `AddQuad`, which
 * drops what cannot be seen, chooses the material and files the quad under the current group and
 * item.
 */
#include "engine/render/painter.h"

#include <cmath>

#include "engine/base/console.h"
#include "engine/render/boxes.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Bounds the work for a backdrop that is scaled down to next to nothing.
constexpr int kMostRepeats = 64;
/// What is held back is usually ready in the next frame. Texts that are new in every frame wait after these many, so
/// that the window never stops for long.
constexpr int kMostHeldInARow = 3;

/// One stretch of a backdrop along an axis: where it goes, and the fractions of the picture that it shows.
struct Strip {
    float from, to;
    float partFrom, partTo;
};

}  // namespace

const DrawList& Painter::PaintScene(bool whole) {
    // This reads the outcome of the previous call, so it must come before the flag is cleared.
    // After three frames held back in a row, the fourth is whole.
    _heldInARow = _heldBack ? _heldInARow + 1 : 0;
    _mustBeWhole = whole || _heldInARow >= kMostHeldInARow;
    _heldBack = false;
    _state = {.clip = Camera::view()};
    _list.Begin(_state.clip);
    for (const Node* root : scene::Roots()) Visit(*root);
    _list.Finish();
    return _list;
}

void Painter::Visit(const Node& node) {
    if (!node.active()) return;
    const State inherited = _state;
    _node = &node;
    _state.matrix = _state.matrix * node.localMatrix();
    // All components prepare before any draws, so a clip or group set by the last one also holds
    // for the first. The node's matrix is already applied, as `Clip` needs it.
    for (const auto& component : node.components()) {
        if (component->live()) console::Guarded([&] { component->PrepareDraw(*this); });
    }
    if (_state.alpha > 0) {
        for (const auto& component : node.components()) {
            // Starts each component afresh, so that no sorting or mask flag leaks from the one
            // before.
            SortAs({}, Masking::None);
            if (component->live()) console::Guarded([&] { component->Draw(*this); });
        }
        for (const auto& child : node.children()) Visit(*child);
    }
    _state = inherited;
}

void Painter::BeginCanvas(int order) {
    _state.inCanvas = true;
    _state.canvasOrder = order;
}

void Painter::BeginGroup(Sorting sorting, Masking contents) {
    // Leaving the canvas first lets `Resolve` use the given sorting instead of the canvas order.
    _state.inCanvas = false;
    _state.group = _list.AddGroup(_state.group, Resolve(sorting), contents);
}

void Painter::Clip(const Rect& rect) {
    _state.clip = Intersection(_state.clip, BoxAround(_state.matrix, rect));
}

void Painter::SortAs(Sorting sorting, Masking masking) {
    _item.sorting = Resolve(sorting);
    _item.masking = masking;
    // This also undoes `UseAsMask`, which therefore has to be called after `SortAs`.
    _item.isMask = false;
}

Sorting Painter::Resolve(Sorting sorting) const {
    // Everything under a canvas gets the same sorting, and the list keeps equal keys in tree
    // order.
    if (_state.inCanvas) return {SortingLayer::UI, _state.canvasOrder};
    if (_state.group == 0 && _node->layer() == kUiLayer) sorting.layer = SortingLayer::UI;
    return sorting;
}

Affine Painter::pixelMatrix() const {
    const Affine& matrix = _state.matrix;
    // Only the axes are scaled, since the origin is already a place in the world.
    return _state.inCanvas ? matrix : Affine{matrix.x / kPixelsPerUnit, matrix.y / kPixelsPerUnit, matrix.origin};
}

void Painter::Draw(const Sprite& sprite, Color color, const Affine& placement) {
    if (!sprite) return;
    const Picture& picture = sprite.picture();
    const Affine toWorld = pixelMatrix() * placement;
    if (picture.repeat > 0) {
        DrawBackdrop(picture, toWorld, color);
    } else {
        AddQuad(picture, kWhole, picture.bounds, toWorld, color);
    }
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& target, Color color) {
    if (sprite) AddQuad(sprite.picture(), part, target, pixelMatrix(), color);
}

void Painter::DrawBackdrop(const Picture& picture, const Affine& toWorld, Color color) {
    // The clip is brought into the backdrop's own pixels, where the strips are laid out.
    const Rect seen = BoxAround(toWorld.Inverse(), _state.clip);
    const Rect& own = picture.bounds;

    const auto drawRow = [&](Strip row) {
        const auto draw = [&](Strip column) {
            AddQuad(picture, {{column.partFrom, row.partFrom}, {column.partTo, row.partTo}},
                    {{column.from, row.from}, {column.to, row.to}}, toWorld, color);
        };
        const float step = picture.repeat;
        const float part = step / own.size().x;
        draw({own.min.x, own.max.x, 0, 1});
        // Each turn adds a strip on both sides. For a picture from -100 to 100 that repeats every
        // 50, `part` is 0.25: the first strips are -150 to -100, showing the first quarter, and
        // 100 to 150, showing the last. If -180 to 180 is seen, the second turn reaches 200 and
        // the third stops.
        for (int i = 0; i < kMostRepeats; ++i) {
            const float left = own.min.x - i * step;
            const float right = own.max.x + i * step;
            if (left <= seen.min.x && right >= seen.max.x) break;
            draw({left - step, left, 0, part});
            draw({right, right + step, 1 - part, 1});
        }
    };

    drawRow({own.min.y, own.max.y, 0, 1});
    // An edge that lies within the canvas, such as the top of a table, is where the thing really ends.
    const float canvasTop = kCanvasSize.y / 2;
    // Equal fractions stretch the picture's outermost line over the whole strip, which runs one
    // pixel past what is seen.
    if (own.max.y >= canvasTop && seen.max.y > own.max.y) drawRow({own.max.y, seen.max.y + 1, 1, 1});
    if (own.min.y <= -canvasTop && seen.min.y < own.min.y) drawRow({seen.min.y - 1, own.min.y, 0, 0});
}

void Painter::AddQuad(const Picture& picture, const Rect& part, const Rect& target, const Affine& toWorld,
                      Color color) {
    const float alpha = std::min(color.a * _state.alpha, 1.f);
    const Rect bounds = BoxAround(toWorld, target);
    // Skips what is fully transparent, flattened to no area or outside the clip.
    if (alpha <= 0 || toWorld.determinant() == 0 || !Overlap(bounds, _state.clip)) return;

    using enum Material::Mode;
    // A turned quad does not fill its upright box, and the list judges by that box whether an
    // opaque run hides what lies behind.
    const bool solid = picture.opaque && alpha == 1 && toWorld.x.y == 0 && toWorld.y.x == 0;
    const Material material{.sheet = picture.sheet.get(),
                            .clip = _state.clip,
                            .mode = _item.isMask  ? Mask
                                    : _state.grey ? Grey
                                    : solid       ? Opaque
                                                  : Blend};

    const Pixel tint = Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
    const Rect uv{picture.uv.At(part.min), picture.uv.At(part.max)};
    const Quad quad{{{toWorld * target.min, uv.min, tint},
                     {toWorld * Vec2(target.max.x, target.min.y), {uv.max.x, uv.min.y}, tint},
                     {toWorld * target.max, uv.max, tint},
                     {toWorld * Vec2(target.min.x, target.max.y), {uv.min.x, uv.max.y}, tint}}};
    _list.Add({_state.group, _item.sorting, _item.masking}, material, quad, bounds);
}

}  // namespace engine
