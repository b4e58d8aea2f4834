/*
 * Unpacks a whole Zstandard file straight into the caller's pixels.
 */
#include "engine/render/pixel_file.h"

#include <zstd.h>

#include <fstream>
#include <sstream>

namespace engine {

bool ReadPixelFile(const std::filesystem::path& path, std::span<Pixel> pixels) {
    std::ostringstream file;
    file << std::ifstream(path, std::ios::binary).rdbuf();
    const std::string_view packed = file.view();
    // Errors come back as huge sizes, so this comparison catches them too.
    return ZSTD_decompress(pixels.data(), pixels.size_bytes(), packed.data(), packed.size()) == pixels.size_bytes();
}

}  // namespace engine
