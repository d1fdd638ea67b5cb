// The data root, Windows path mapping and the temporary file of an atomic save.
#include "files.h"

#include "archive.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

// Places Windows-style paths under one data root, reads and appends to regular files within a size
// limit, and saves a file so that its name leads to either the old content or the complete new
// one. The reading and appending functions open a descriptor first and judge the file through it,
// turning errno into a FileError. A save has a fixed order: construct TempFileBeside, call Write
// once, which syncs and closes, then Commit, which renames. Destruction without a Commit removes
// the temporary.
std::string DataRoot()
{
    // A variable that is set but empty counts as unset, so the next choice is tried.
    if (const char* root = std::getenv("ZEMIL_DATA_DIR"); root && *root)
        return root;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/zemil";
    const char* home = std::getenv("HOME");
    // Without HOME the root is relative and follows the working directory.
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
    // The drive letter is dropped, not mapped: with the root "/d", both "c:\a\b" and "D:\a\b"
    // become "/d/a/b".
    if (drive)
        return DataRoot() + path.substr(2);
    return path;
}

namespace {

// Closes the descriptor however the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

std::string ReadRegularFile(const std::string& path, size_t maxSize)
{
    // Not blocking: opening a FIFO for reading would wait for a writer.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0)
        throw FileError(FileError::FromErrno(errno), path);
    // Asking the descriptor rather than the path makes sure the file checked is the file read,
    // even if the name is replaced meanwhile.
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        throw FileError(FileError::FromErrno(errno), path);
    if (!S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > maxSize)
        throw FileError(FileError::invalidFile, path);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError(FileError::FromErrno(errno), path);
        if (n == 0)
            return bytes;
        // The size from fstat is only a snapshot, so the limit is checked again before each chunk
        // is kept. With maxSize 100000, reads of 65536 and 34464 bytes just fit; one byte more
        // throws.
        if (bytes.size() + size_t(n) > maxSize)  // grown while read
            throw FileError(FileError::invalidFile, path);
        bytes.append(buffer, size_t(n));
    }
}

namespace {

// A single write may take only part of the bytes, so the loop advances by what was taken and
// repeats a call interrupted by a signal.
void WriteWhole(int fd, const std::string& bytes, const std::string& path)
{
    const char* next = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, next, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError(FileError::FromErrno(errno), path);
        next += n;
        left -= size_t(n);
    }
}

// Whether the file's last bytes are `tail`.
bool EndsWith(int fd, off_t size, const std::string& tail)
{
    if (tail.empty() || size < off_t(tail.size()))
        return false;
    std::string last(tail.size(), '\0');
    // pread leaves the file position alone; a failed or short read counts as a different ending.
    return ::pread(fd, last.data(), last.size(), size - off_t(tail.size())) == ssize_t(tail.size()) && last == tail;
}

}  // namespace

bool AppendToRegularFile(const std::string& path, const std::string& bytes, size_t maxSize,
                         const std::string& fullNotice)
{
    // Read access is there for EndsWith; O_APPEND puts each write at the end the file has at that
    // moment, even when another process appends too.
    Descriptor file{::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666)};
    if (file.fd < 0)
        throw FileError(FileError::FromErrno(errno), path);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        throw FileError(FileError::FromErrno(errno), path);
    if (!S_ISREG(info.st_mode))
        throw FileError(FileError::invalidFile, path);
    // The limit is inclusive: with maxSize 100, a file of 90 bytes takes 10 more but not 11.
    if (uint64_t(info.st_size) + bytes.size() <= maxSize) {
        WriteWhole(file.fd, bytes, path);
        return true;
    }
    if (!EndsWith(file.fd, info.st_size, fullNotice))
        WriteWhole(file.fd, fullNotice, path);
    return false;
}

bool CreateFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories also returns false for a folder that already existed, so the final state
    // decides and not its result.
    return std::filesystem::is_directory(path, error);
}

namespace {

// The file a save replaces: a symbolic link's target (the link stays a link), else the path.
std::string SavedFile(const std::string& target)
{
    std::error_code error;
    // Renaming over a link's own name would replace the link with a plain file, so the path behind
    // it is used; if resolving fails, the given path stands.
    if (!std::filesystem::is_symlink(target, error))
        return target;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved.string();
}

// Removes the temporaries "NAME.<pid>.<n>.tmp" beside the file that processes now ended left
// when they were killed in the middle of a save.
void RemoveStaleTemporaries(const std::string& file)
{
    const std::filesystem::path path(file);
    const std::string prefix = path.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        // Signal 0 sends nothing and only asks whether the process exists. For
        // "page.html.4711.0.tmp" the number read is 4711; only ESRCH allows removal, since EPERM
        // means a live process of another user.
        if (pid > 0 && *end == '.' && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), error);
    }
}

// Makes the rename lasting: the folder's entry is on disk too.
void SyncFolder(const std::string& file)
{
    std::string folder = std::filesystem::path(file).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is ignored: the rename has already taken effect.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

TempFileBeside::TempFileBeside(const std::string& target) : m_target(SavedFile(target))
{
    RemoveStaleTemporaries(m_target);
    static std::atomic<unsigned> serial{0};
    // An earlier process with our own pid may have left the same name, which the cleanup keeps
    // because that pid is now alive. O_EXCL then fails with EEXIST and the next serial is tried.
    for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
        m_path = m_target + "." + std::to_string(::getpid()) + "." + std::to_string(serial++) + ".tmp";
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        throw FileError(FileError::FromErrno(errno), target);
    struct stat old {};
    if (::stat(m_target.c_str(), &old) == 0)
        ::fchmod(m_fd, old.st_mode & 07777);  // the saved file keeps the mode it had
}

TempFileBeside::~TempFileBeside()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // After a Commit the temporary name no longer exists; after a failed Write or Commit it is
    // removed here.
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
    // Write closes the descriptor at its end, so a second call is refused.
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
    // Cleared before the throw, so that the destructor does not close the same number twice, which
    // could by then belong to another file.
    m_fd = -1;
    if (synced != 0 || closed != 0)
        throw FileError(FileError::FromErrno(errno), m_target);
}

void TempFileBeside::Commit()
{
    // A descriptor still open means that Write has not finished; this is reported as EBADF and the
    // target stays untouched.
    if (m_fd >= 0 || ::rename(m_path.c_str(), m_target.c_str()) != 0)
        throw FileError(FileError::FromErrno(m_fd >= 0 ? EBADF : errno), m_target);
    m_committed = true;
    SyncFolder(m_target);
}

}  // namespace plat
