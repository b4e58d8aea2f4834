/*
 * Changes, trims, hashes and invents short texts; the one state kept between calls is a random
 * engine per thread.
 */
#include "sdk/util/text.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <random>

namespace sdk {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Bytes outside A to Z pass untouched, whatever the locale, so UTF-8 text stays whole.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // For blank or empty text `substr` would throw on `npos`.
    if (first == std::string_view::npos) return {};
    // The result points into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Sha1Hex(std::string_view text) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string NewGuid() {
    thread_local std::mt19937_64 chance = [] {
        std::random_device machine;
        std::seed_seq seed{machine(), machine(), machine(), machine()};
        return std::mt19937_64(seed);
    }();
    const std::uint64_t high = chance(), low = chance();
    // `low >> 50` leaves 14 bits, so with 0x8000 the fourth group starts with 8 to b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace sdk
