// The words of one command, taken from either end. Double quotes keep words together, and a word that begins with
// `#` starts a comment. Whatever is missing or malformed throws, with a message for the script's writer.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace playtest {

class Arguments {
public:
    explicit Arguments(std::string line);

    std::size_t size() const { return _words.size(); }
    bool empty() const { return _words.empty(); }

    /// The next word; `what` names it if there is none.
    std::string Word(std::string_view what);
    /// Takes the next word if it is this one.
    bool Skip(std::string_view word);
    double Number(std::string_view what);
    /// Whether the next two words are numbers.
    bool AtPoint() const;
    /// Takes the last word if it is a number, and not the only word left.
    std::optional<double> TrailingNumber();
    /// All that is left as it was written, less the quotes if it is one word.
    std::string Rest();
    /// The same, but it must not be empty.
    std::string Rest(std::string_view what);
    void ExpectEnd() const;

private:
    struct Span {
        std::size_t begin, end;
    };

    std::string Text(Span span) const { return _line.substr(span.begin, span.end - span.begin); }
    void ExpectMore(std::string_view what) const;

    std::string _line;
    std::deque<Span> _words;
};

/// A finite number, if that is all that the text is.
std::optional<double> ToNumber(std::string_view text);

}  // namespace playtest
