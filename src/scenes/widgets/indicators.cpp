/*
 * Builds badges, pills and bars from a background, an optional icon and a label. `Badge` and
 * `Pill` reserve room at the left end when there is an icon, and `Inscribe` centres the text in
 * what is left. A bar is a track with its fill as a child.
 */
#include "scenes/widgets/indicators.h"

namespace widgets {
namespace {

/// A label between `left` and `right` of a rounded shape's ends.
void Inscribe(Node& shape, const Words& text, Hue hue, float font, float left, float right) {
    // A badge 168 wide with an icon has `left` 50.4 and `right` 12: the box is 105.6 wide and
    // centred at 19.2, so it starts 50.4 from the left edge. The shape must have its size by now.
    Label(shape, "label",
          {.text = text,
           .at = {(left - right) / 2, 0},
           .size = {shape.size().x - left - right, shape.size().y},
           .font = font,
           .color = IsLight(hue) ? kCocoa : engine::kWhite,
           .wrap = false});
}

}  // namespace

Node& Badge(Node& parent, std::string name, const BadgeOptions& options) {
    const Vec2 size = options.size;
    Node& badge = Group(parent, std::move(name), {options.at, size});
    Picture(badge, "background", {.sprite = Shape("badge", options.hue), .size = size});
    if (options.icon) {
        // At 168 by 56 the icon is 40 px large and centred at -54, so it ends just before the
        // label's box begins.
        Picture(badge, "icon",
                {.sprite = options.icon, .at = {(size.y - size.x) / 2 + 2, 0}, .size = Vec2(size.y * 0.72f)});
    }
    Inscribe(badge, options.text, options.hue, size.y * 0.62f, options.icon ? size.y * 0.9f : 12, 12);
    return badge;
}

Node& AdBadge(Node& parent, std::string name, Vec2 at) {
    Node& badge = Badge(parent, std::move(name),
                        {.text = "common.ad", .icon = "ui/play", .at = at, .size = {140, 56}, .hue = Hue::Violet});
    // By its height of 56 the badge would make the mark 40 px large; this overrides it and leaves
    // the label's box as it was.
    IconOf(badge).node().SetSize({32, 32});
    return badge;
}

Node& Pill(Node& parent, std::string name, const PillOptions& options) {
    const Vec2 size = options.size;
    Node& pill = Group(parent, std::move(name), {options.at, size});
    Picture(pill, "background", {.sprite = Shape("pill", options.hue), .size = size});
    if (options.icon) {
        // At 300 by 84 the icon is 104 px large and centred at -124.8, so it sticks out about 27
        // px past the left end.
        Picture(pill, "icon",
                {.sprite = options.icon, .at = {size.y * 0.3f - size.x / 2, 0}, .size = Vec2(size.y * 1.24f)});
    }
    Inscribe(pill, options.text, options.hue, size.y * 0.56f, options.icon ? size.y : 24, 24);
    return pill;
}

Image& Bar(Node& parent, std::string name, const BarOptions& options) {
    const bool thin = options.size.y < 40;
    Node& track =
        Picture(parent, name + "Track",
                {.sprite = thin ? "ui/bar_track_plain" : "ui/bar_track", .at = options.at, .size = options.size})
            .node();
    // The track has to be named first, since this moves `name` away. The thick fill is 8 px
    // smaller on every side to leave the track's rim in view: 584 by 40 in a bar of 600 by 56.
    Image& fill = Picture(track, std::move(name),
                          {.sprite = thin ? Art("ui/bar_fill_plain") : Art(Shape("bar_fill", options.hue)),
                           .size = options.size - (thin ? 0.f : 16.f)});
    fill.SetFill(options.fill);
    return fill;
}

}  // namespace widgets
