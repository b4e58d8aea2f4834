/*
 * Claims a folder by a lock held in `_lock` and publishes it through `current`, where the static
 * `path` finds it. Temporary folders take no part in that.
 */
#include "engine/storage/data_folder.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/base/console.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const DataFolder* current = nullptr;

}  // namespace

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    const std::error_code error = MakeFolders(_path);
    // The folder itself is locked: that works when it is read-only, and a killed game leaves nothing behind.
    _lock = std::make_unique<Descriptor>(_path, O_RDONLY | O_DIRECTORY);
    // Only a lock held elsewhere stops the game; a folder that cannot be opened, or locked for
    // another reason, goes on to the check below.
    if (*_lock && flock(_lock->number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another game is already running on {}", _path.string()));
    }
    if (error || access(_path.c_str(), W_OK) != 0) {
        console::Alert("Cannot write to {}: progress will not be saved", _path.string());
    }
    current = this;
}

// A folder opened later may have taken over `current`, and then keeps it.
DataFolder::~DataFolder() {
    if (current == this) current = nullptr;
}

const fs::path& DataFolder::path() {
    if (!current) throw std::logic_error("No data folder is open");
    return current->_path;
}

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` fills in the X's in place, so `name` then holds the real path.
    std::string name = fs::temp_directory_path() / "play-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace engine
