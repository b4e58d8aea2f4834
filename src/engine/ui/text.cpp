#include "engine/ui/text.h"

#include "engine/locale/locales.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/text/glyph_cache.h"

namespace engine {

const std::string& Text::text() const {
    if (!_localized.empty() && _resolvedLocale != Locales::currentIndex()) {
        _resolvedLocale = Locales::currentIndex();
        _text = _localized.Resolve();
        _typesetBox.reset();
    }
    return _text;
}

void Text::SetText(std::string_view text) {
    _localized = {};
    if (text == _text) return;
    _text = text;
    _typesetBox.reset();
}

void Text::SetText(LocalizedString text) {
    if (text.empty()) return SetText("");
    if (text == _localized) return;
    _localized = std::move(text);
    _resolvedLocale.reset();
    this->text();  // So that a missing key is reported even if the label is never shown.
}

const Paragraph& Text::paragraph() const {
    const std::string& current = text();
    if (const Vec2 box = node().size(); _typesetBox != box) {
        _typesetBox = box;
        _paragraph = Typeset(
            current,
            {.weight = _style.weight, .size = _style.size, .minSize = _style.minSize, .wrap = _style.wrap, .box = box},
            std::move(_paragraph));
    }
    return _paragraph;
}

Rect Text::textRect() const {
    const Vec2 extent = paragraph().extent();
    const Vec2 fraction(Fraction(_style.align), 1 - Fraction(_style.verticalAlign));
    const Vec2 min = node().rect().At(fraction) - extent * fraction;
    return {min, min + extent};
}

void Text::Draw(Painter& painter) {
    if (alpha() <= 0 || paragraph().lines.empty()) return;
    if (_style.outline > 0) {
        // The outline's inner half lies under the letters; it fades sooner, or it would show through them.
        const Color outline = _style.outlineColor * Color(1, 1, 1, alpha() * alpha());
        DrawGlyphs(painter, _style.outline * _paragraph.size / _style.size, outline);
    }
    DrawGlyphs(painter, 0, color());
}

void Text::DrawGlyphs(Painter& painter, float outline, Color color) const {
    // The node's own scale is left out on purpose: a label that pops or pulses keeps its glyphs.
    const float size = _paragraph.size;
    const int pixelsPerEm = glyphs::RasterSize(size * Camera::screenPixelsPerUnit() / kPixelsPerUnit);
    const float scale = size / pixelsPerEm;
    const int band = outline > 0 ? std::max(static_cast<int>(std::lround(outline / scale)), 1) : 0;

    const Rect area = textRect();
    Vec2 pen(0, area.max.y - (0.5f + font::kBaseline) * size);
    for (const auto& [characters, width] : _paragraph.lines) {
        pen.x = area.min.x + (area.size().x - width * size) * Fraction(_style.align);
        for (const char32_t character : characters) {
            const glyphs::Glyph& glyph = glyphs::Find({character, _style.weight, pixelsPerEm, band});
            const Rect target{pen + glyph.bounds.min * scale, pen + glyph.bounds.max * scale};
            if (glyph.page) painter.DrawPart(glyph.page, glyph.part, target, color);
            pen.x += font::Advance(_style.weight, character) * size;
        }
        pen.y -= Paragraph::kLineHeight * size;
    }
}

}  // namespace engine
