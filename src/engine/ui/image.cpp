/*
 * Works out which part of a sprite lands on which part of a node's rectangle. `Draw` hands a
 * repeating picture to the painter whole, cuts one with borders into up to nine cells, and draws
 * any other as a single piece. In `Fit` mode neither repeating nor borders count.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/boxes.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The smaller zoom wins: 100 x 100 in a box of 400 x 200 could grow by 4 or by 2, and becomes 200
// x 200.
Rect FitInto(const Rect& box, Vec2 size) {
    const Vec2 zoom = box.size() / size;
    return Rect::Around(box.center(), size * std::min(zoom.x, zoom.y));
}

/// The borders shrink alike on both axes to fit `box`, so that corners stay round. `target` is the filled part of
/// the box; a bar that is shorter than its two ends only squeezes them.
void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& box, const Rect& target, Color color) {
    const Borders& slice = sprite.picture().slice;
    const Vec2 low(slice.left, slice.bottom);
    const Vec2 high(slice.right, slice.top);
    // The small floor avoids a division by zero on an axis without borders.
    const Vec2 both = glm::max(low + high, Vec2(0.001f));
    const Vec2 room = box.size() / both;
    // With borders of 30 on all sides and a box of 300 x 40, the room is 5 and 0.67, so all
    // corners shrink to 0.67. If the fill leaves a width of 30, they are squeezed to 0.5 across.
    const Vec2 shrink = glm::min(Vec2(std::min({room.x, room.y, 1.f})), target.size() / both);

    const std::array to{target.min, target.min + low * shrink, target.max - high * shrink, target.max};
    const std::array from{Vec2(0), low / sprite.size(), 1.f - high / sprite.size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}};
            // Borders that use up the whole target leave no middle to draw.
            if (cell.max.x <= cell.min.x || cell.max.y <= cell.min.y) continue;
            painter.DrawPart(sprite, {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}}, cell, color);
        }
    }
}

}  // namespace

Image::Image(Options options)
    : Graphic(options.color, options.takesPresses),
      _sprite(std::move(options.sprite)),
      _mode(options.mode),
      _fillFrom(options.fillFrom) {
    SetFill(options.fill);
}

void Image::SetFill(float fill) {
    _fill = std::clamp(fill, 0.f, 1.f);
}

void Image::SetNativeSize() {
    if (_sprite) node().SetSize(_sprite.size());
}

void Image::Draw(Painter& painter) {
    const Sprite& sprite = !_sprite && _mode == Mode::Plain ? Sprite::White() : _sprite;
    if (!sprite || alpha() <= 0 || _fill <= 0) return;
    const Picture& picture = sprite.picture();
    if (_mode != Mode::Fit && picture.repeat > 0) return painter.Draw(sprite, color());

    const Rect box = _mode == Mode::Fit ? FitInto(node().rect(), sprite.size()) : node().rect();
    if (box.max.x <= box.min.x || box.max.y <= box.min.y) return;
    if (_mode != Mode::Fit && picture.slice != Borders{}) {
        DrawSliced(painter, sprite, box, Filled(box), color());
    } else {
        // Sprite and box lose the same share, so the picture is cut rather than squeezed: a fill
        // of 0.25 from the left shows its left quarter.
        painter.DrawPart(sprite, Filled(kWhole), Filled(box), color());
    }
}

Rect Image::Filled(Rect whole) const {
    const Vec2 empty = whole.size() * (1 - _fill);
    switch (_fillFrom) {
        case Edge::Left: whole.max.x -= empty.x; break;
        case Edge::Right: whole.min.x += empty.x; break;
        case Edge::Bottom: whole.max.y -= empty.y; break;
        case Edge::Top: whole.min.y += empty.y; break;
    }
    return whole;
}

std::unique_ptr<Component> Image::Duplicate() const {
    return std::make_unique<Image>(*this);
}

}  // namespace engine
