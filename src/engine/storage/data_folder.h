// Where the game keeps what it saves. Make one before the engine and let it outlive the engine.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Descriptor;

class DataFolder {
public:
    /// Makes the folder and locks it; throws if another game has it. A folder that cannot be made or written to is
    /// reported on the console, and the game goes on without saving.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();

    /// The folder in use; throws if there is none. Safe from any thread.
    static const std::filesystem::path& path();

private:
    std::filesystem::path _path;
    std::unique_ptr<Descriptor> _lock;
};

/// A new, empty folder that is removed with all in it when its holder goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
