/*
 * Builds the paths of the folders that live under the engine's data folder. Each named getter
 * hands its constant to GetFolderPath, which joins it to GetDataPath and, by the getters' default,
 * creates the folder before returning.
 */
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

/// A folder in the data folder. Throws if it should be created and cannot be.
inline std::filesystem::path GetFolderPath(const char* name, bool autoCreate) {
    std::filesystem::path path = GetDataPath() / name;
    // Makes missing parents too, and accepts a folder that already exists, so it can run on every
    // call.
    if (autoCreate) std::filesystem::create_directories(path);
    return path;
}

inline std::filesystem::path GetDownloadFolderPath(bool autoCreate = true) {
    return GetFolderPath(DOWNLOAD_FOLDER_NAME, autoCreate);
}
inline std::filesystem::path GetSaveFolderPath(bool autoCreate = true) {
    return GetFolderPath(SAVE_FOLDER_NAME, autoCreate);
}
inline std::filesystem::path GetScreenShotFolderPath(bool autoCreate = true) {
    return GetFolderPath(SCREENSHOT_FOLDER_NAME, autoCreate);
}

}  // namespace Framework::PathUtils
