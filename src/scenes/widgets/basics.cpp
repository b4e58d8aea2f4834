/*
 * Makes the basic interface nodes: groups, pictures and labels. Picture and Label build on Group,
 * which sets position and size, and then add their own component. LabelOf, IconOf and BackgroundOf
 * go the other way and fetch a part of a finished widget.
 */
#include "scenes/widgets/basics.h"

#include <algorithm>

namespace widgets {
namespace {

// The widget must have a node of that name with a T on it, as the result is dereferenced
// unchecked. Renaming hides the piece from later searches under its old name, so keep the
// reference.
template <class T>
T& Piece(Node& widget, std::string_view piece, std::string name) {
    Node& node = widget.Find(piece);
    if (!name.empty()) node.SetName(std::move(name));
    return *node.Get<T>();
}

bool IsSliced(const engine::Sprite& sprite) {
    return sprite.picture().slice != engine::Borders{};
}

}  // namespace

// Leaves the localized part empty, which makes Label show the text as it is.
Words Plain(std::string text) {
    Words words;
    words.plain = std::move(text);
    return words;
}

Node& Group(Node& parent, std::string name, const Place& place) {
    return parent.AddChild(std::move(name)).SetAnchoredPosition(place.at).SetSize(place.size);
}

Node& Cover(Node& parent, std::string name) {
    return Group(parent, std::move(name)).SetAnchors(engine::Anchors::Stretch());
}

Image& Picture(Node& parent, std::string name, const PictureOptions& options) {
    // A size of zero means the sprite's own.
    const Vec2 size = options.size == Vec2(0) ? options.sprite.size() : options.size;
    // Sliced sprites always stretch, since their borders are made for it.
    const auto mode = options.stretch || IsSliced(options.sprite) ? Image::Mode::Stretch : Image::Mode::Fit;
    Node& node = Group(parent, std::move(name), {options.at, size}).SetRotation(options.rotation);
    return node.Add<Image>(Image::Options{.sprite = options.sprite, .mode = mode, .color = options.color});
}

Text& Label(Node& parent, std::string name, const LabelOptions& options) {
    Node& node = Group(parent, std::move(name), {options.at, options.size});
    // The outline is at least 6 thick: a font of 54 would give 5.13 and gets 6, while 64 gives
    // 6.08.
    Text& label = node.Add<Text>(Text::Style{
        .size = options.font,
        .weight = options.weight,
        .color = options.color.value_or(options.outlined ? engine::kWhite : kCocoa),
        .outline = options.outlined ? std::max(6.f, options.font * 0.095f) : 0,
        .outlineColor = kCocoa,
        .align = options.align,
        .wrap = options.wrap,
    });
    const auto& [localized, plain] = options.text;
    // A localized text wins over a plain one if both are set.
    localized.empty() ? label.SetText(plain) : label.SetText(localized);
    return label;
}

Text& LabelOf(Node& widget, std::string name) {
    return Piece<Text>(widget, "label", std::move(name));
}

Image& IconOf(Node& widget, std::string name) {
    return Piece<Image>(widget, "icon", std::move(name));
}

Image& BackgroundOf(Node& widget, std::string name) {
    return Piece<Image>(widget, "background", std::move(name));
}

}  // namespace widgets
