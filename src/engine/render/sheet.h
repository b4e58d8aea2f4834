// Pixels that quads are cut from: a baked page, or a texture that is painted while the game runs. Rows are counted
// from the bottom.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Without initialisers, so that millions of them can be cleared and copied as plain bytes.
struct Pixel {
    std::uint8_t r, g, b, a;

    static Pixel From(Color color) {
        const Color bytes = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
        return {std::uint8_t(bytes.r), std::uint8_t(bytes.g), std::uint8_t(bytes.b), std::uint8_t(bytes.a)};
    }
    Color color() const { return Color(r, g, b, a) / 255.f; }
    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

class Sheet : public std::enable_shared_from_this<Sheet> {
public:
    /// Baked drawings are spaced so that they stay apart in this many halvings.
    static constexpr int kMipLevels = 3;

    Sheet(int width, int height) : _width(width), _height(height) {}
    virtual ~Sheet() = default;

    int width() const { return _width; }
    int height() const { return _height; }

    // For the back end.

    /// The sheet itself is level 0, and each further level is half as wide and high as the one before.
    virtual int levels() const { return 1; }
    /// The largest level that a window of at most half the canvas's size has a use for.
    virtual int levelAtHalfSize() const { return 0; }
    PixelRect AllOf(int level) const { return {0, 0, _width >> level, _height >> level}; }
    /// Fills `pixels` with a whole level, or with an area that has changed, premultiplied.
    virtual void Read(int level, PixelRect area, std::span<Pixel> pixels) const = 0;
    /// What was painted since the last call.
    virtual PixelRect TakeChanges() { return {}; }

private:
    int _width;
    int _height;
};

}  // namespace engine
