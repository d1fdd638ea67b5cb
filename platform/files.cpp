// The data root, Windows path mapping and the temporary file of an atomic save.
#include "files.h"

#include "archive.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace plat {

std::string DataRoot()
{
    if (const char* root = std::getenv("ZEMIL_DATA_DIR"); root && *root)
        return root;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/zemil";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zemil";
}

std::string DataPath(const std::string& windowsPath)
{
    std::string path = windowsPath;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    bool drive = path.size() >= 2 && path[1] == ':'
                 && ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'));
    if (drive)
        return DataRoot() + path.substr(2);
    return path;
}

bool CreateFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

TempFileBeside::TempFileBeside(const std::string& target) : m_target(target)
{
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
        m_path = target + "." + std::to_string(::getpid()) + "." + std::to_string(serial++) + ".tmp";
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        throw FileError(FileError::FromErrno(errno), target);
}

TempFileBeside::~TempFileBeside()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed)
        ::unlink(m_path.c_str());
}

void TempFileBeside::Write(const std::vector<uint8_t>& bytes)
{
    Write(bytes.data(), bytes.size());
}

void TempFileBeside::Write(const std::string& bytes)
{
    Write(bytes.data(), bytes.size());
}

// Writes everything, syncs and closes: the file is complete on disk before anyone reads it.
void TempFileBeside::Write(const void* data, size_t size)
{
    if (m_fd < 0)
        throw FileError(FileError::genericException, m_target);
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(m_fd, next, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError(FileError::FromErrno(errno), m_target);
        next += n;
        size -= size_t(n);
    }
    int synced = ::fsync(m_fd);
    int closed = ::close(m_fd);
    m_fd = -1;
    if (synced != 0 || closed != 0)
        throw FileError(FileError::FromErrno(errno), m_target);
}

void TempFileBeside::Commit()
{
    if (m_fd >= 0 || ::rename(m_path.c_str(), m_target.c_str()) != 0)
        throw FileError(FileError::FromErrno(m_fd >= 0 ? EBADF : errno), m_target);
    m_committed = true;
}

}  // namespace plat
