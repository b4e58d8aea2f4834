#include "engine/storage/files.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/base/console.h"
#include "engine/storage/descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::mutex mutex;
std::set<fs::path> failing;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.number()) == 0 ? std::error_code() : LastError();
}

std::error_code Replace(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) error = WriteAndSync(temporary, bytes);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries) {
        fsync(entries.number());  // Some file systems cannot, and the file is in place either way.
    }
    return error;
}

}  // namespace

bool WriteFileSafely(const fs::path& path, std::string_view bytes) {
    const std::scoped_lock lock(mutex);
    const std::error_code error = Replace(path, bytes);
    if (!error) {
        failing.erase(path);
    } else if (failing.insert(path).second) {
        console::Alert("Cannot write {}: {}", path.string(), error.message());
    }
    return !error;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

bool MoveAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    fs::rename(path, aside, error);
    if (error) {
        console::Alert("{} is damaged and cannot be moved aside: {}", path.string(), error.message());
    } else {
        console::Alert("{} is damaged; it is kept as {}", path.string(), aside.filename().string());
    }
    return !error;
}

}  // namespace engine
