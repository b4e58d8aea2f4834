#include "sdk/util/file.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace fs = std::filesystem;

namespace sdk {

fs::path VFile::GetFilePath() const {
    fs::path path = engine::DataFolder::path() / "data" / _fileName;
    if (!_fileName.ends_with(".txt")) path += ".txt";
    // A folder that cannot be made is the writer's to report, when it tries again.
    engine::MakeFolders(path.parent_path());
    return path;
}

void VFile::Save(std::string text) const {
    engine::WriteFile(GetFilePath(), std::move(text));
}

void VFile::Append(std::string_view text) const {
    Save(Load().value_or("").append(text));
}

std::optional<std::string> VFile::Load() const {
    return engine::ReadFile(GetFilePath());
}

void VFile::Delete() const {
    engine::AwaitWrites();  // Or one on its way would bring the file back.
    std::error_code ignored;
    fs::remove(GetFilePath(), ignored);
}

}  // namespace sdk
