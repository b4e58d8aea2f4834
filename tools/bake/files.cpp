/*
 * Reads, writes, names and clears out the baker's files. Failures to read, compress or write
 * become exceptions, which `main` reports.
 */
#include "files.h"

#include <fmt/core.h>
#include <glib.h>
#include <zstd.h>

#include <fstream>
#include <sstream>

namespace bake {

std::string Hash(std::string_view bytes) {
    const g_autofree char* sum = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), bytes.size());
    // The first 16 hex digits, 64 bits of the sum, which keeps file names short.
    return {sum, 16};
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // GLib writes a temporary file and renames it over the target, so a reader finds the old
    // contents or the new.
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), bytes.size(), G_FILE_SET_CONTENTS_CONSISTENT, 0666,
                                  nullptr)) {
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
    }
}

void WritePixelFile(const fs::path& path, std::span<const engine::Pixel> pixels) {
    // Room for the worst case; only the `size` bytes that were used are written.
    std::string packed(ZSTD_compressBound(pixels.size_bytes()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size_bytes(), 1);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    WriteFile(path, {packed.data(), size});
}

void RemoveAllBut(const fs::path& folder, const std::set<std::string>& names) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        // Files with other extensions stay, such as the index in the output folder.
        if (path.extension() == ".px" && !names.contains(path.filename())) fs::remove(path);
    }
}

}  // namespace bake
