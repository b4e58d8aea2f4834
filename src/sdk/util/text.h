// Small pieces of text handling.
#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
/// Forty lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view text);
/// A random GUID. Its chance is the machine's, not the engine's: two runs with one seed must not share any.
std::string NewGuid();

}  // namespace sdk
