/*
 * Edits a label's text while its field holds the focus. Each tick applies typed characters first,
 * then a backspace, then whatever ends the focus. Every edit passes through SetText, which cleans
 * and cuts the text, and Arrange derives the placeholder and the caret from the result.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;

}  // namespace

void TextField::SetText(std::string_view text) {
    // Cutting code points rather than bytes keeps a multi-byte character whole at the limit.
    std::u32string characters = utf8::Decode(text);
    std::erase_if(characters, utf8::IsControl);
    _options.label->SetText(utf8::Encode(characters.substr(0, _options.limit)));
    _blinkStart = Time::real();
}

void TextField::Focus() {
    _focused = this;
    _blinkStart = Time::real();
}

void TextField::Blur() {
    // A field that is disabled without the focus must not take it from another.
    if (hasFocus()) _focused = nullptr;
}

void TextField::PointerDown() {
    if (ui::IsInteractable(node())) Focus();
}

void TextField::Tick() {
    if (!hasFocus()) return;
    if (!ui::CanBePressed(node()) || !ui::IsInteractable(node())) return Blur();

    if (!Input::typed().empty()) SetText(text() + Input::typed());
    if (Input::backspacePressed() && !text().empty()) {
        std::u32string characters = utf8::Decode(text());
        characters.pop_back();
        SetText(utf8::Encode(characters));
    }
    const bool pressedElsewhere = Input::pressed() && ui::PressReceiver(Input::worldPoint()).get() != &node();
    if (Input::enterPressed() || pressedElsewhere) Blur();
}

void TextField::Arrange() {
    if (_options.placeholder) _options.placeholder->SetActive(text().empty() && !hasFocus());
    if (!_options.caret) return;
    // Lit for the first half of each second since the last edit or focus: at 1.2 s it shows, at
    // 1.7 s it does not.
    const bool lit = std::fmod(Time::real() - _blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    _options.caret->SetActive(hasFocus() && lit).SetLocalPosition(_options.label->textRect().At({1, 0.5f}));
}

}  // namespace engine
