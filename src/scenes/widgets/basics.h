// Empty rectangles, pictures and labels: what all other widgets are made of.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/widgets/palette.h"

namespace widgets {

using engine::Align;
using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using engine::Vec2;

/// A sprite as an option: by its name, or as it is.
struct Art : engine::Sprite {
    Art() = default;
    Art(const char* name) : Sprite(name) {}
    Art(const std::string& name) : Sprite(name) {}
    Art(Sprite sprite) : Sprite(std::move(sprite)) {}
};

/// A text as an option: a key such as "bonus.title", a `LocalizedString` with its arguments, or `Plain("300")`.
struct Words {
    Words() = default;
    Words(const char* key) : localized(key) {}
    Words(std::string key) : localized(std::move(key)) {}
    Words(engine::LocalizedString text) : localized(std::move(text)) {}

    bool empty() const { return localized.empty() && plain.empty(); }

    engine::LocalizedString localized;
    std::string plain;
};

/// A text that is the same in every language.
Words Plain(std::string text);

struct Place {
    Vec2 at{0};
    Vec2 size{0};
};

/// An empty rectangle, to hold or move other things.
Node& Group(Node& parent, std::string name, const Place& place = {});
/// An empty rectangle that is always as large as its parent.
Node& Cover(Node& parent, std::string name);

struct PictureOptions {
    Art sprite;
    Vec2 at{0};
    /// The sprite's own if left out. A nine-sliced sprite fills the size; any other fits into it.
    Vec2 size{0};
    Color color = engine::kWhite;
    float rotation = 0;
    /// Fills the size even if that distorts the sprite.
    bool stretch = false;
};

Image& Picture(Node& parent, std::string name, const PictureOptions& options);

struct LabelOptions {
    Words text;
    Vec2 at{0};
    /// The box that the text wraps in and shrinks to; a side of 0 sets no limit. A text that is translated needs one.
    Vec2 size{0};
    float font = 48;
    /// White with a cocoa outline, for all but light grounds. Otherwise it is cocoa.
    bool outlined = false;
    /// In place of the cocoa or the white.
    std::optional<Color> color;
    Align align = Align::Center;
    engine::Weight weight = engine::Weight::Black;
    bool wrap = true;
};

Text& Label(Node& parent, std::string name, const LabelOptions& options);

// The pieces of a button, badge, pill or ribbon. Given a name, the piece takes it: that of the field that will point
// at it. They throw if the widget has no such piece.

Text& LabelOf(Node& widget, std::string name = {});
Image& IconOf(Node& widget, std::string name = {});
Image& BackgroundOf(Node& widget, std::string name = {});

}  // namespace widgets
