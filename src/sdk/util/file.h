// A text file of the SDK's, under "data" in the game's data folder. Nothing here throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class VFile {
public:
    /// The name may have folders, and gets ".txt" unless it ends so.
    explicit VFile(std::string fileName) : _fileName(std::move(fileName)) {}

    /// Also makes the folder that the file is in.
    std::filesystem::path GetFilePath() const;

    /// Hands the text to the game's writer thread, which replaces the file as a whole or not at all (see files.h).
    void Save(std::string text) const;
    void Append(std::string_view text) const;
    std::optional<std::string> Load() const;
    void Delete() const;

private:
    std::string _fileName;
};

}  // namespace sdk
