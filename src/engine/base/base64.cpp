#include "engine/base/base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {
namespace {

/// Runs one of the library's two block coders, neither of which doubles the length of its input.
std::string Code(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input) {
    std::string output(input.size() * 2 + 4, '\0');
    const int size = coder(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0) throw std::invalid_argument("The text is not Base64");
    output.resize(size);
    return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    return Code(EVP_EncodeBlock, bytes);
}

std::string DecodeBase64(std::string_view text) {
    if (text.empty()) return {};
    std::string bytes = Code(EVP_DecodeBlock, text);
    const std::size_t padding = text.ends_with("==") + text.ends_with('=');
    return bytes.substr(0, bytes.size() - padding);
}

}  // namespace engine
