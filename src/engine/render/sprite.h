// A picture with a pivot, measured in canvas pixels. It is a cheap value that may be empty, and needs no window.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class Sheet;
class Texture;

struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// What a sprite stands for.
struct Picture {
    std::string name;
    std::shared_ptr<Sheet> sheet;
    /// Where it lies on its sheet, in fractions.
    Rect uv{Vec2(0), Vec2(1)};
    Rect bounds;
    Borders slice;
    /// For a backdrop, the width of the strip at each side that is repeated outward.
    float repeat = 0;
    bool opaque = false;
};

class Sprite {
public:
    Sprite() = default;
    /// The baked drawing assets/art/<name>.svg. Throws `AssetError` if there is none.
    explicit Sprite(std::string_view name);
    /// A whole texture with the pivot at its centre, a pixel to a pixel or stretched to `size`.
    explicit Sprite(const std::shared_ptr<Texture>& texture);
    Sprite(const std::shared_ptr<Texture>& texture, Vec2 size);
    explicit Sprite(Picture picture) : _picture(std::make_shared<const Picture>(std::move(picture))) {}

    static bool Exists(std::string_view name);
    /// One white pixel, for plain colours.
    static const Sprite& White();

    // An empty sprite has no name and no size.

    const std::string& name() const { return picture().name; }
    /// About the pivot, y up.
    Rect bounds() const { return picture().bounds; }
    Vec2 size() const { return bounds().size(); }
    /// Where the pivot is, as a fraction of the size from the bottom left corner.
    Vec2 pivot() const { return -bounds().min / size(); }
    /// The texture that it was made from; null for a baked drawing.
    std::shared_ptr<Texture> texture() const;
    const Picture& picture() const { return _picture ? *_picture : kNothing; }

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    static const Picture kNothing;

    std::shared_ptr<const Picture> _picture;
};

}  // namespace engine
