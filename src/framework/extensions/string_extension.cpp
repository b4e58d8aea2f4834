/*
 * Compares text under four match types. The case-blind ones compare lowered copies of both sides,
 * so the caller's text is untouched.
 */
#include "framework/extensions/string_extension.h"

#include <string>

namespace Framework::StringExtension {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Other bytes pass unchanged, among them those of accented UTF-8 letters: 'Q' is 81 and
        // becomes 113, 'q'.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace

bool IsMatchWith(std::string_view text, std::string_view comparedString, EStringMatchType matchType) {
    switch (matchType) {
        case EStringMatchType::Exactly_IgnoreCase: return Lower(text) == Lower(comparedString);
        case EStringMatchType::Contains: return Contains(text, comparedString, false);
        case EStringMatchType::Contains_IgnoreCase: return Contains(text, comparedString, true);
        default: return text == comparedString;
    }
}

bool Contains(std::string_view text, std::string_view part, bool ignoreCase) {
    // An empty part is found in every text.
    return (ignoreCase ? Lower(text).find(Lower(part)) : text.find(part)) != std::string::npos;
}

}  // namespace Framework::StringExtension
