/*
 * Turns a string into typeset lines, keeps them, and draws their letters from the glyph cache.
 * Each stage is redone only when its input changes: the string with the locale, the paragraph with
 * the node's size, the glyphs with the cache's generation or the raster size. A new string or size
 * cap resets `_typesetBox`, and typesetting resets `_glyphsReady`, so a change carries through to
 * the next draw. `EvenText` works on top of this, giving labels of one name a common size.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/locale/locales.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/text/glyph_cache.h"

namespace engine {

// Resolves lazily, so a change of locale takes effect at the next call and no label has to be told
// of it.
const std::string& Text::text() const {
    if (!_localized.empty() && _resolvedLocale != Locales::currentIndex()) {
        _resolvedLocale = Locales::currentIndex();
        _text = _localized.Resolve();
        _typesetBox.reset();
    }
    return _text;
}

void Text::SetText(std::string_view text) {
    // Dropped even if the string stays the same, or the next change of locale would replace the
    // plain text.
    _localized = {};
    if (text == _text) return;
    _text = text;
    _typesetBox.reset();
}

void Text::SetText(LocalizedString text) {
    if (text.empty()) return SetText("");
    if (text == _localized) return;
    _localized = std::move(text);
    // With no locale remembered, the call below is bound to resolve the new text.
    _resolvedLocale.reset();
    this->text();  // So that a missing key is reported even if the label is never shown.
}

const Paragraph& Text::paragraph() const {
    // Must come before the box is compared, since `text()` may reset `_typesetBox`.
    const std::string& current = text();
    if (const Vec2 box = node().size(); _typesetBox != box) {
        _typesetBox = box;
        _glyphsReady.reset();
        // A cap lowers the size but not below `minSize`, and 0 means no cap. With a style of 40
        // and a minimum of 20, a cap of 30 gives 30 and a cap of 10 gives 20.
        const float size = _sizeCap > 0 ? std::min(_style.size, std::max(_sizeCap, _style.minSize)) : _style.size;
        _paragraph = Typeset(current,
                             {.weight = _style.weight,
                              .size = size,
                              .minSize = _style.minSize,
                              .wrap = _style.wrap,
                              .box = box,
                              .outline = _style.outline / _style.size},
                             std::move(_paragraph));
    }
    return _paragraph;
}

Rect Text::textRect() const {
    const Vec2 extent = paragraph().extent();
    // The same point of the text and of the node's rectangle are laid on each other: 0.5 joins the
    // middles, 1 the right or top edges. The vertical one is turned round because `Start` is the
    // top, where y is largest.
    const Vec2 fraction(Fraction(_style.align), 1 - Fraction(_style.verticalAlign));
    const Vec2 min = node().rect().At(fraction) - extent * fraction;
    return {min, min + extent};
}

Rect Text::inkRect() const {
    const Rect area = textRect();
    // The outline shrinks along with the letters: 4 at a style size of 40 becomes 3 when the text
    // is set at 30.
    const float outline = _style.outline * paragraph().size / _style.size;
    return {area.min - outline, area.max + outline};
}

void Text::SetSizeCap(float cap) {
    if (cap == _sizeCap) return;
    _sizeCap = cap;
    _typesetBox.reset();
}

void Text::Draw(Painter& painter) {
    // Calling `paragraph()` here brings `_paragraph` up to date; the passes and the glyph
    // functions below read the field directly.
    if (alpha() <= 0 || paragraph().lines.empty()) return;
    const bool outlined = _style.outline > 0;
    const std::array passes{PassOf(0), outlined ? PassOf(_style.outline * _paragraph.size / _style.size) : Pass{}};
    // A frame that would show the label without its letters is held back; the label shows once they are in.
    if (!GlyphsReady(std::span(passes).first(outlined ? 2 : 1), painter.mustBeWhole())) {
        painter.HoldBack();
        return;
    }
    if (outlined) {
        // The outline's inner half lies under the letters; it fades sooner, or it would show through them.
        const Color outline = _style.outlineColor * Color(1, 1, 1, alpha() * alpha());
        DrawGlyphs(painter, passes[1], outline);
    }
    DrawGlyphs(painter, passes[0], color());
}

Text::Pass Text::PassOf(float outline) const {
    // The node's own scale is left out on purpose: a label that pops or pulses keeps its glyphs.
    const float size = _paragraph.size;
    const int pixelsPerEm = glyphs::RasterSize(size * Camera::screenPixelsPerUnit() / kPixelsPerUnit);
    // Canvas pixels for each pixel of the raster.
    const float scale = size / pixelsPerEm;
    // At least 1, so that a thin outline does not vanish; 0 stands for the letters themselves.
    // Size 40 rastered at 80 has a scale of 0.5, so an outline of 3 takes a band of 6.
    const int band = outline > 0 ? std::max(static_cast<int>(std::lround(outline / scale)), 1) : 0;
    return {pixelsPerEm, scale, band};
}

bool Text::GlyphsReady(std::span<const Pass> passes, bool mustBeWhole) const {
    // The first pass can speak for both, as they share one raster size. While the stamp matches,
    // no letter is looked up again.
    const std::pair stamp(glyphs::Generation(), passes.front().pixelsPerEm);
    if (_glyphsReady == stamp) return true;
    std::vector<glyphs::Key> missing;
    for (const Pass& pass : passes) {
        for (const auto& line : _paragraph.lines) {
            for (const char32_t character : line.characters) {
                const glyphs::Key key{character, _style.weight, pass.pixelsPerEm, pass.band};
                // Goes through all letters before any waiting, so everything missing has been
                // requested even if this frame is given up.
                if (!glyphs::Request(key)) missing.push_back(key);
            }
        }
    }
    // Sorting brings equal keys together, as `unique` needs, so a repeated letter is awaited once.
    std::ranges::sort(missing);
    missing.erase(std::ranges::unique(missing).begin(), missing.end());
    if (mustBeWhole) {
        glyphs::Await(missing);
    } else if (!missing.empty() && !glyphs::AwaitIfFew(missing)) {
        // No stamp is set, so the next draw asks again.
        return false;
    }
    _glyphsReady = stamp;
    return true;
}

void Text::DrawGlyphs(Painter& painter, Pass pass, Color color) const {
    const float size = _paragraph.size;
    const Rect area = textRect();
    // The first baseline, measured down from the top of the text.
    Vec2 pen(0, area.max.y - (0.5f + font::kBaseline) * size);
    for (const auto& [characters, width] : _paragraph.lines) {
        // Line widths are in units of the font size. Shorter lines are aligned within the widest
        // extent, not the node.
        pen.x = area.min.x + (area.size().x - width * size) * Fraction(_style.align);
        for (const char32_t character : characters) {
            const glyphs::Glyph& glyph = glyphs::Find({character, _style.weight, pass.pixelsPerEm, pass.band});
            const Rect target{pen + glyph.bounds.min * pass.scale, pen + glyph.bounds.max * pass.scale};
            // A glyph without a page draws nothing, yet still moves the pen on.
            if (glyph.page) painter.DrawPart(glyph.page, glyph.part, target, color);
            pen.x += font::Advance(_style.weight, character) * size;
        }
        pen.y -= Paragraph::kLineHeight * size;
    }
}

namespace {

// Depth first and in child order, so an unchanged tree gives the same sequence, which
// `EvenText::Arrange` compares by index.
void CollectNamed(Node& node, const std::string& name, std::vector<Text*>& found) {
    if (!node.active()) return;
    if (node.name() == name) {
        if (const Ref<Text> label = node.Get<Text>()) found.push_back(&*label);
    }
    for (const auto& child : node.children()) CollectNamed(*child, name, found);
}

}  // namespace

void EvenText::Arrange() {
    _labels.clear();
    CollectNamed(node(), _name, _labels);
    bool same = _labels.size() == _shared.size();
    for (std::size_t i = 0; same && i < _labels.size(); ++i) {
        same = _shared[i].first == _labels[i]->text() && _shared[i].second == _labels[i]->node().size();
    }
    // Without this, labels would be typeset anew in every call, as lifting and setting the cap
    // both reset them.
    if (same) return;

    float smallest = 0;
    for (Text* label : _labels) {
        // The old cap is lifted before measuring, or the labels could never grow back once a long
        // text gets shorter.
        label->SetSizeCap(0);
        const float size = label->paragraph().size;
        smallest = smallest > 0 ? std::min(smallest, size) : size;
    }
    _shared.clear();
    for (Text* label : _labels) {
        label->SetSizeCap(smallest);
        // Noted after the cap is set; the cap itself is not compared, only what can change the
        // outcome.
        _shared.emplace_back(label->text(), label->node().size());
    }
}

}  // namespace engine
