#include "engine/storage/files.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <set>
#include <system_error>
#include <utility>

#include "engine/base/console.h"
#include "engine/base/static.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/writer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The files that cannot be written, as far as the console and the player have been told in this run of the engine.
Static<std::set<fs::path>> failing;
/// Whether the player has yet to hear that writes fail. They hear it once they can see the game.
Static<bool> untold{false};

/// Learns from the writer which files fail, and tells the console of each that has just begun to.
void HearNews() {
    const bool wasWell = failing->empty();
    for (const auto& [path, news] : writer::TakeNews()) {
        if (news.failure && !failing->contains(path)) {
            console::Alert("Cannot write {}: {}", path.string(), *news.failure);
        }
        if (news.written) {
            failing->erase(path);
        } else {
            failing->insert(path);
        }
    }
    *untold = !failing->empty() && (wasWell || *untold);
}

}  // namespace

void WriteFile(const fs::path& path, std::string bytes) {
    writer::Hand(path, std::move(bytes));
}

void AwaitWrites() {
    writer::AwaitAll();
}

bool WriteFailed(const fs::path& path) {
    return writer::Failing(path);
}

void ReportWrites(bool playerSees) {
    if (writer::HasNews()) HearNews();
    if (playerSees && std::exchange(*untold, false)) OnWritesFailing.Raise();
}

std::optional<std::string> ReadFile(const fs::path& path) {
    if (std::optional<std::string> pending = writer::Pending(path)) return pending;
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

bool FileExists(const fs::path& path) {
    std::error_code unreadable;
    return writer::Pending(path) || fs::exists(path, unreadable);
}

bool MoveAside(const fs::path& path) {
    AwaitWrites();  // Or one on its way would land after the move.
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
