// File helpers.
#include "FileHelpers.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <ctime>

#include <fnmatch.h>
#include <sys/stat.h>

namespace tessaprim {

void DeleteFiles(const char* mask)
{
    namespace fs = std::filesystem;
    fs::path path(mask);
    // A mask without a folder part has an empty parent path, so the current folder is searched.
    fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = path.filename().string();
    // fnmatch takes the dot literally, so "*.*" would miss names without one.
    if (pattern == "*.*")
        pattern = "*";
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_directory(error))
            continue;
        if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            fs::remove(entry.path(), error);
    }
}

uint32_t AfxTransferFileContent(std::FILE* source, std::FILE* target, uint32_t count)
{
    std::rewind(source);
    std::rewind(target);
    char block[1024];
    uint32_t copied = 0;
    while (copied < count) {
        // The last block is cut to what is left: a count of 2500 is read as 1024, 1024 and 452
        // bytes.
        size_t wanted = std::min<uint32_t>(sizeof block, count - copied);
        size_t read = std::fread(block, 1, wanted, source);
        std::fwrite(block, 1, read, target);
        copied += static_cast<uint32_t>(read);
        if (read < wanted)
            break;
    }
    return copied;
}

std::string FileModificationDay(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    std::tm day{};
    gmtime_r(&status.st_mtime, &day);
    char text[16];
    // The day takes ten characters, such as "05.03.2021", and the terminator still fits in the
    // buffer.
    std::strftime(text, sizeof text, "%d.%m.%Y", &day);
    return text;
}

}  // namespace tessaprim
