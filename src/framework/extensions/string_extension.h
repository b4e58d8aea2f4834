#pragma once

#include <string_view>

namespace Framework {

enum class EStringMatchType { Exactly, Exactly_IgnoreCase, Contains, Contains_IgnoreCase };

namespace StringExtension {

/// Only ASCII letters have a case to ignore.
bool IsMatchWith(std::string_view text, std::string_view comparedString,
                 EStringMatchType matchType = EStringMatchType::Exactly);
bool Contains(std::string_view text, std::string_view part, bool ignoreCase);

}  // namespace StringExtension
}  // namespace Framework
