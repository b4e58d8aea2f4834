// One line that the player types, after pressing it. Whatever comes in, its text is valid UTF-8 without control
// characters, and no longer than its limit.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

class TextField : public Control {
public:
    struct Options {
        Ref<Text> label;
        /// Shown while the field is empty.
        Ref<Node> placeholder;
        /// A child of the label; it blinks at the end of the text.
        Ref<Node> caret;
        /// In characters.
        std::size_t limit = 16;
    };

    explicit TextField(const Options& options) : _options(options) {}

    const std::string& text() const { return _options.label->text(); }
    void SetText(std::string_view text);

    /// Lasts until Enter, a press elsewhere, or the field is hidden.
    void Focus();

    void PointerDown() override;
    void Tick() override;
    void Disabled() override { Blur(); }
    void Arrange() override;

private:
    bool hasFocus() const { return _focused.get() == this; }
    void Blur();

    /// The one field that takes what is typed.
    static inline Ref<TextField> _focused;
    Options _options;
    double _blinkStart = 0;
};

}  // namespace engine
