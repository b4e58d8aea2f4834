/*
 * Finds the shipped files and wraps what goes wrong in reading them in an `AssetError` that says
 * where.
 */
#include "engine/base/assets.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine::assets {
namespace {

std::filesystem::path FindFolder() {
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = beside.parent_path() / INSTALLED_ASSETS;
    // The installed folder is used only if it exists and none lies beside the program. With
    // neither, a missing file is reported beside the program.
    return !exists(beside / "assets") && exists(installed) ? installed : beside / "assets";
}

}  // namespace

std::filesystem::path Path(std::string_view relative) {
    // Searched for once, on the first call.
    static const std::filesystem::path folder = FindFolder();
    auto path = folder / relative;
    if (!exists(path)) throw AssetError(fmt::format("Missing asset: {}", path.string()));
    return path;
}

void ReadJson(std::string_view relative, const std::function<void(const nlohmann::json&)>& read) {
    // Outside the `try`, so that a missing file's message is not wrapped again.
    std::ifstream file(Path(relative));
    try {
        read(nlohmann::json::parse(file));
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}", relative, error.what()));
    }
}

void ReadEach(const nlohmann::json& parent, std::string_view key,
              const std::function<void(const nlohmann::json&)>& read) {
    const nlohmann::json& list = parent.at(key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            read(list.at(i));
        } catch (const std::exception& error) {
            // A bad third entry of "items" reads `items[2]: ...`; inside `ReadJson` the file's
            // name goes before that.
            throw AssetError(fmt::format("{}[{}]: {}", key, i, error.what()));
        }
    }
}

}  // namespace engine::assets
