// A label in its node's rectangle. It wraps, then shrinks, then ends in an ellipsis; a side of the rectangle that
// is 0 sets no limit. It knows no markup, so it is safe for whatever the player typed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/locale/localized_string.h"
#include "engine/text/typeset.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

class Text : public Graphic {
public:
    struct Style {
        float size = 48;
        Weight weight = Weight::Black;
        Color color = kWhite;
        /// How far the outline reaches beyond the letters.
        float outline = 0;
        Color outlineColor = Rgb(0x000000);
        Align align = Align::Center;
        Align verticalAlign = Align::Center;
        bool wrap = true;
        float minSize = 30;
    };

    explicit Text(const Style& style) : Graphic(style.color), _style(style) {}

    /// As it reads now.
    const std::string& text() const;
    void SetText(std::string_view text);
    /// From now on it follows the locale.
    void SetText(LocalizedString text);

    /// Gives a localised text other arguments.
    template <class... Args>
    void SetArguments(const Args&... arguments) {
        SetText(_localized.With(arguments...));
    }

    /// The lines as they are set in the rectangle.
    const Paragraph& paragraph() const;
    /// Where they stand, in the node's own space.
    Rect textRect() const;
    /// What is drawn, outline and all, in the node's own space.
    Rect inkRect() const;

    /// No larger than this from now on, so that labels side by side can share one size; 0 lifts the cap.
    void SetSizeCap(float cap);

    void Draw(Painter& painter) override;
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Text>(*this); }

private:
    /// How a pass of the glyphs is rasterised: with an outline of this width, or without.
    struct Pass {
        int pixelsPerEm = 0;
        float scale = 1;
        int band = 0;
    };
    Pass PassOf(float outline) const;
    /// Whether every glyph is there. Many new ones are left to their thread, unless the frame must be whole.
    bool GlyphsReady(std::span<const Pass> passes, bool mustBeWhole) const;
    void DrawGlyphs(Painter& painter, Pass pass, Color color) const;

    Style _style;
    float _sizeCap = 0;
    LocalizedString _localized;

    // Brought up to date when they are read.
    mutable std::string _text;
    mutable std::optional<int> _resolvedLocale;
    mutable Paragraph _paragraph;
    mutable std::optional<Vec2> _typesetBox;
    /// The glyph cache's generation and the raster size at which all of this text's glyphs were there.
    mutable std::optional<std::pair<std::uint64_t, int>> _glyphsReady;
};

/// Gives the labels below its node that bear one name the size of the smallest of them, so that a list of rows
/// reads evenly though one text is longer than the rest.
class EvenText : public Component {
public:
    explicit EvenText(std::string name) : _name(std::move(name)) {}

    void Arrange() override;
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<EvenText>(*this); }

private:
    std::string _name;
    /// Found afresh in every frame; kept only for its memory.
    std::vector<Text*> _labels;
    /// What the labels read and how large their boxes were when their size was last shared.
    std::vector<std::pair<std::string, Vec2>> _shared;
};

}  // namespace engine
