// Shows a sprite, or a plain colour, in its node's rectangle. The sprite's own pivot plays no part.
//
//     node.SetSize({400, 60}).Add<Image>(Image::Options{.sprite = Sprite("ui/bar"), .fillFrom = Image::Edge::Left});
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Mode {
        /// Fills the rectangle. A sprite with nine-slice borders keeps them, shrunk if they do not fit.
        /// A backdrop fills the window instead, with its pivot on the node.
        Stretch,
        /// As large as it can be in the middle of the rectangle without losing its shape.
        Fit,
        /// The colour alone, while there is no sprite. In the other modes no sprite shows nothing.
        Plain,
    };

    enum class Edge { Left, Right, Bottom, Top };

    struct Options {
        Sprite sprite;
        Mode mode = Mode::Stretch;
        Color color = kWhite;
        /// How much shows. A nine-sliced bar gets shorter and keeps both ends; any other picture is cut off.
        float fill = 1;
        Edge fillFrom = Edge::Left;
        bool takesPresses = false;
    };

    explicit Image(Sprite sprite = {}) : Image(Options{.sprite = std::move(sprite)}) {}
    explicit Image(Options options);

    const Sprite& sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    float fill() const { return _fill; }
    /// Kept between 0 and 1.
    void SetFill(float fill);

    /// Gives the node the size of the sprite, if there is one.
    void SetNativeSize();

    void Draw(Painter& painter) override;
    std::unique_ptr<Component> Duplicate() const override;

private:
    Rect Filled(Rect whole) const;

    Sprite _sprite;
    Mode _mode;
    float _fill = 1;
    Edge _fillFrom;
};

}  // namespace engine
