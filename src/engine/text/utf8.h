// Between UTF-8, which all strings are in, and characters.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Bytes that are not valid UTF-8 are left out.
std::u32string Decode(std::string_view text);
/// The same, into a string whose memory is used again.
void Decode(std::string_view text, std::u32string& characters);
std::string Encode(std::u32string_view characters);

constexpr bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

}  // namespace engine::utf8
