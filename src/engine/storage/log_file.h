// A text file that lines are added to. When it is full it becomes "<name>.1", in place of the last such, and a new
// one begins. A log that cannot be written is no reason to stop, so its failures go unreported.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

class LogFile {
public:
    static constexpr std::size_t kLimit = 512 * 1024;

    explicit LogFile(std::filesystem::path path);

    void Append(std::string_view line);

private:
    std::filesystem::path _path;
    std::ofstream _file;
    std::size_t _size = 0;
};

}  // namespace engine
