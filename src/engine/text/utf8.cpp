/*
 * Converts both ways through the standard library's UTF-8 codec, sizing the buffer for the longest
 * possible result and trimming it to what was written.
 */
#include "engine/text/utf8.h"

#include <locale>

namespace engine::utf8 {
namespace {

using Codec = std::codecvt<char32_t, char8_t, std::mbstate_t>;

const Codec& codec() {
    return std::use_facet<Codec>(std::locale::classic());
}

constexpr bool IsSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    Decode(text, characters);
    return characters;
}

void Decode(std::string_view text, std::u32string& characters) {
    // A character takes at least one byte, so the byte count is room enough.
    characters.resize(text.size());
    const auto* from = reinterpret_cast<const char8_t*>(text.data());
    const char8_t* const end = from + text.size();
    char32_t* to = characters.data();
    for (std::mbstate_t state{}; from != end;) {
        codec().in(state, from, end, from, to, characters.data() + characters.size(), to);
        // The codec stops at a bad or cut-off sequence; stepping over one byte lets it try again
        // from the next, and keeps the loop from standing still.
        if (from != end) ++from;
    }
    characters.resize(to - characters.data());
    std::erase_if(characters, IsSurrogate);
}

std::string Encode(std::u32string_view characters) {
    std::u8string bytes(characters.size() * codec().max_length(), 0);
    const char32_t* from = characters.data();
    char8_t* to = bytes.data();
    std::mbstate_t state{};
    codec().out(state, from, from + characters.size(), from, to, to + bytes.size(), to);
    return {bytes.data(), to};
}

}  // namespace engine::utf8
