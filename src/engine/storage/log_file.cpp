/*
 * Appends lines while counting bytes, and changes files before a line would pass the limit.
 */
#include "engine/storage/log_file.h"

namespace engine {

LogFile::LogFile(std::filesystem::path path) : _path(std::move(path)), _file(_path, std::ios::app) {
    std::error_code error;
    if (const auto size = file_size(_path, error); !error) _size = size;
}

void LogFile::Append(std::string_view line) {
    // Cut to 32768 bytes, so that no single line fills a file.
    line = line.substr(0, kLimit / 16);
    if (_size + line.size() >= kLimit) {
        std::error_code ignored;
        rename(_path, _path.string() + ".1", ignored);
        // The old stream still leads to the renamed file.
        _file = std::ofstream(_path, std::ios::trunc);
        _size = 0;
    }
    _file.clear();  // A full disk may have room again.
    _file << line << std::endl;
    _size += line.size() + 1;
}

}  // namespace engine
