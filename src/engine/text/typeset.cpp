/*
 * Breaks a text into lines that fit a box, shrinking the text if need be. Typeset decodes it and
 * runs one Setter per size, which takes line after line off the front until nothing is left or the
 * last allowed line ends in an ellipsis. A size that clips the text or splits a word gives way to
 * a smaller one, which reuses its lines.
 */
#include "engine/text/typeset.h"

#include <algorithm>
#include <limits>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
/// In ems: a box that was sized from a text's own extent must hold it, whatever the rounding.
constexpr float kSlack = 0.001f;
constexpr char32_t kEllipsis = U'…';
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜…）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;!?)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

/// Japanese has no spaces, and may break between almost any two characters.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (before == ' ' || after == ' ') return true;
    const bool ideographic = std::max(before, after) >= 0x2E80;
    return ideographic && kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

/// Sets a text at one size; all lengths are in ems.
class Setter {
public:
    Setter(const TypesetOptions& options, float size, Paragraph recycled)
        : _options(options), _paragraph{.lines = std::move(recycled.lines), .size = size} {
        const Vec2 room = options.box / size + kSlack - 2 * options.outline;
        if (options.box.x > 0) _width = room.x;
        if (options.box.y > 0) {
            // The first line takes 1 em and each further one a line height, so 1 em and 2.5 line
            // heights give 3 lines. Even a box too low for one line gets one.
            _maxLines = 1 + static_cast<std::size_t>(std::max(room.y - 1, 0.f) / Paragraph::kLineHeight);
        }
    }

    Paragraph Set(std::u32string_view text) {
        while (!text.empty() && !_paragraph.clipped) {
            const std::size_t fitting = CountFitting(text);
            const bool whole = fitting == text.size() || text[fitting] == '\n';
            const bool isLast = _lineCount + 1 == _maxLines || (!whole && !_options.wrap);
            const std::size_t taken = whole || isLast ? fitting : BreakAt(text, fitting);
            AddLine(text.substr(0, taken), !whole);
            // Spaces at the break and then a single newline are dropped, so two newlines in a row
            // leave an empty line, and one at the very end adds none.
            text.remove_prefix(std::min(text.find_first_not_of(' ', taken), text.size()));
            if (text.starts_with('\n')) text.remove_prefix(1);
            if (isLast && !text.empty()) Clip();
        }
        _paragraph.lines.resize(_lineCount);
        return std::move(_paragraph);
    }

    bool splitWord() const { return _splitWord; }

private:
    float Advance(char32_t character) const { return font::Advance(_options.weight, character); }

    /// At least one character, unless the line is empty.
    std::size_t CountFitting(std::u32string_view text) const {
        std::size_t count = 0;
        for (float width = 0; count < text.size() && text[count] != '\n'; ++count) {
            width += Advance(text[count]);
            // A first character wider than the line is still counted, or Set would never reach the
            // end of the text.
            if (width > _width && count > 0) break;
        }
        return count;
    }

    // Called only when characters are left over, so text[fitting] exists. If 8 characters of
    // "hello world" fit, the nearest break is at 6, after the space, which AddLine then trims.
    std::size_t BreakAt(std::u32string_view text, std::size_t fitting) {
        for (std::size_t at = fitting; at > 0; --at) {
            if (CanBreakBetween(text[at - 1], text[at])) return at;
        }
        _splitWord = true;
        return fitting;
    }

    void AddLine(std::u32string_view characters, bool trim) {
        while (trim && characters.ends_with(' ')) characters.remove_suffix(1);
        if (_lineCount == _paragraph.lines.size()) _paragraph.lines.emplace_back();
        Paragraph::Line& line = _paragraph.lines[_lineCount++];
        line.characters = characters;
        line.width = 0;
        for (const char32_t character : characters) line.width += Advance(character);
    }

    void Clip() {
        auto& [characters, width] = _paragraph.lines[_lineCount - 1];
        width += Advance(kEllipsis);
        // With every character 1 em wide and a width of 5, five characters and the ellipsis make
        // 6, so one goes. The ellipsis stays even if it is too wide by itself.
        while (!characters.empty() && (width > _width || characters.back() == ' ')) {
            width -= Advance(characters.back());
            characters.pop_back();
        }
        characters += kEllipsis;
        _paragraph.clipped = true;
    }

    const TypesetOptions& _options;
    Paragraph _paragraph;
    std::size_t _lineCount = 0;
    float _width = std::numeric_limits<float>::infinity();
    std::size_t _maxLines = std::numeric_limits<std::size_t>::max();
    bool _splitWord = false;
};

}  // namespace

Vec2 Paragraph::extent() const {
    if (lines.empty()) return Vec2(0);
    const float widest = std::ranges::max_element(lines, {}, &Line::width)->width;
    return Vec2(widest, 1 + (lines.size() - 1) * kLineHeight) * size;
}

Paragraph Typeset(std::string_view text, const TypesetOptions& options, Paragraph recycled) {
    thread_local std::u32string characters;
    utf8::Decode(text, characters);
    std::erase_if(characters, [](char32_t each) { return each != '\n' && utf8::IsControl(each); });
    // From 40 with a minimum of 30, the sizes are 40, 38, 36.1 and so on to 30.95, then 30 rather
    // than 29.4. The minimum is accepted even if it clips or splits.
    for (float size = options.size;; size = std::max(size * kShrinkStep, options.minSize)) {
        Setter setter(options, size, std::move(recycled));
        Paragraph paragraph = setter.Set(characters);
        if (size <= options.minSize || (!paragraph.clipped && !setter.splitWord())) return paragraph;
        recycled = std::move(paragraph);
    }
}

}  // namespace engine
