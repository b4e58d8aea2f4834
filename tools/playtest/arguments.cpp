/*
 * Splits a line into words once, as offsets into the stored text, and then hands them out from the
 * front or the back. A taken word leaves the queue, so each call sees what earlier calls left.
 * Since offsets are kept rather than pieces of text, several remaining words can be returned with
 * their original spacing.
 */
#include "playtest/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace playtest {

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // `12px` fails because reading stops before the end; `inf` and `nan` can be read but are not
    // finite.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

Arguments::Arguments(std::string line) : _line(std::move(line)) {
    constexpr auto kSpaces = " \t\r";
    std::size_t begin = _line.find_first_not_of(kSpaces);
    while (begin != std::string::npos && _line[begin] != '#') {
        const std::size_t quoteEnd = _line[begin] == '"' ? _line.find('"', begin + 1) : std::string::npos;
        // With a closing quote the search starts there, so spaces inside are passed over; without
        // one the word ends at the next space.
        const std::size_t end = _line.find_first_of(kSpaces, quoteEnd == std::string::npos ? begin : quoteEnd);
        _words.push_back({begin, std::min(end, _line.size())});
        begin = _line.find_first_not_of(kSpaces, end);
    }
}

std::string Arguments::Word(std::string_view what) {
    ExpectMore(what);
    const std::string word = Text(_words.front());
    _words.pop_front();
    const bool quoted = word.size() >= 2 && word.front() == '"' && word.back() == '"';
    return quoted ? word.substr(1, word.size() - 2) : word;
}

bool Arguments::Skip(std::string_view word) {
    // Quotes are still on the word here, so `"at"` does not match `at`.
    if (empty() || Text(_words.front()) != word) return false;
    _words.pop_front();
    return true;
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    if (const std::optional<double> number = ToNumber(word)) return *number;
    throw std::runtime_error(fmt::format("Expected {}, not \"{}\"", what, word));
}

bool Arguments::AtPoint() const {
    return size() >= 2 && ToNumber(Text(_words[0])) && ToNumber(Text(_words[1]));
}

std::optional<double> Arguments::TrailingNumber() {
    const std::optional<double> number = size() >= 2 ? ToNumber(Text(_words.back())) : std::nullopt;
    if (number) _words.pop_back();
    return number;
}

std::string Arguments::Rest() {
    if (size() <= 1) return empty() ? "" : Word("");
    // From two words on, quotes stay: `"a b"  c` comes back as it is.
    const Span all{_words.front().begin, _words.back().end};
    _words.clear();
    return Text(all);
}

std::string Arguments::Rest(std::string_view what) {
    ExpectMore(what);
    return Rest();
}

void Arguments::ExpectMore(std::string_view what) const {
    if (empty()) throw std::runtime_error(fmt::format("Expected {}", what));
}

void Arguments::ExpectEnd() const {
    if (!empty()) throw std::runtime_error(fmt::format("Unexpected \"{}\"", Text(_words.front())));
}

}  // namespace playtest
