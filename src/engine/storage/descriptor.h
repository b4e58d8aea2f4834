#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine {

/// An open file or folder, closed with its holder. False if it could not be opened; `errno` then says why.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    int number() const { return _number; }

private:
    int _number;
};

/// What `errno` says went wrong.
inline std::error_code LastError() {
    return {errno, std::generic_category()};
}

}  // namespace engine
