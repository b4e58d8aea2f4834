#pragma once

#include <filesystem>

#include "engine/storage/data_folder.h"

namespace Framework::PathUtils {

inline constexpr auto DOWNLOAD_FOLDER_NAME = "Download";
inline constexpr auto SAVE_FOLDER_NAME = "Save";
inline constexpr auto SCREENSHOT_FOLDER_NAME = "Screenshot";

inline const std::filesystem::path& GetDataPath() {
    return engine::DataFolder::path();
}

}  // namespace Framework::PathUtils
