// Where the game's own files are, and how they are read.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string_view>

namespace engine {

/// A file that the game ships with is missing or broken. The message names it.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace assets {

/// `assets/` beside the program, or `../share/<folder>/` once it is installed. Throws if there is no such file.
std::filesystem::path Path(std::string_view relative);

/// Hands a JSON asset to `read`. Whatever goes wrong, in the file or in `read`, leaves as an `AssetError`.
void ReadJson(std::string_view relative, const std::function<void(const nlohmann::json&)>& read);

/// Hands each entry of a JSON array to `read`; an error says which entry it was.
void ReadEach(const nlohmann::json& parent, std::string_view key,
              const std::function<void(const nlohmann::json&)>& read);

}  // namespace assets
}  // namespace engine
