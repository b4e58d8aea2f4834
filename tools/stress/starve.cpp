#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "stress/attempts.h"
#include "stress/game.h"

namespace stress {
namespace {

namespace fs = std::filesystem;

/// While it lasts, no file can grow beyond a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// Root would write to a read-only folder all the same. Powers belong to a thread, and threads are born with those
/// of the one that starts them, so this must come before the game starts any.
void GiveUpPowers() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capset, &header, none);
}

/// While it lasts, nothing in a folder can be changed.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : _folder(std::move(folder)) { SetWritable(fs::perm_options::remove); }
    ~ReadOnly() { SetWritable(fs::perm_options::add); }

private:
    void SetWritable(fs::perm_options change) const {
        fs::permissions(_folder, fs::perms::owner_write, change);
        for (const auto& each : fs::recursive_directory_iterator(_folder)) {
            fs::permissions(each, fs::perms::owner_write, change);
        }
    }

    fs::path _folder;
};

}  // namespace

void Starve(Trial& trial) {
    const bool used = trial.number % 2 == 1;
    const auto hardship = trial.number % 3;
    trial.result["disk"] = std::array{"read-only", "full", "nearly full"}[hardship];
    trial.result["save"] = used ? "used" : "none";

    GiveUpPowers();
    Game game(trial);
    Progress before;
    if (used) {
        game.Vary();
        game.Exercise();
        before = game.Reopen();
    }
    {
        std::optional<ReadOnly> readOnly;
        std::optional<FullDisk> full;
        if (hardship == 0) {
            readOnly.emplace(trial.folder);
        } else {
            full.emplace(hardship == 1 ? 0 : 1000);
        }
        game.Exercise();
        game.Do("quit");
    }
    Require(game.Said("Cannot write"), "The game did not say that it cannot save");
    Require(Differences(before, game.Reopen()).empty(), "The old save has changed");
    Require(!game.Said("damaged"), "A file was left damaged");
}

}  // namespace stress
