// The process's temporary folder: made under a name of its own, its owner's lock taken, then
// renamed to the name under which only locked or left folders are found.
#include "TempFolder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaprim {

namespace {

constexpr char kMaking[] = "zemil-new-";
constexpr char kMade[] = "zemil-run-";
constexpr char kOwnerFile[] = "/.owner";

void RemoveAll(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

}  // namespace

CTempFolder::CTempFolder(const std::string& base) : m_owner(::getpid())
{
    std::string making = base + "/" + kMaking + "XXXXXX";
    if (!mkdtemp(making.data()))
        return;
    m_lock = ::open((making + kOwnerFile).c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
    const std::string made = base + "/" + kMade + making.substr(making.size() - 6);
    if (m_lock < 0 || flock(m_lock, LOCK_EX) != 0 ||
        renameat2(AT_FDCWD, making.c_str(), AT_FDCWD, made.c_str(), RENAME_NOREPLACE) != 0) {
        RemoveAll(making);
        if (m_lock >= 0)
            ::close(m_lock);
        m_lock = -1;
        return;
    }
    m_path = made;
    RemoveLeftFolders(base);
}

CTempFolder::~CTempFolder()
{
    if (m_path.empty() || ::getpid() != m_owner)
        return;
    RemoveAll(m_path);
    ::close(m_lock);
}

// A folder whose owner's lock can be taken has no owner any more; the user's own only.
void CTempFolder::RemoveLeftFolders(const std::string& base) const
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string path = entry.path().string();
        struct stat info {};
        if (path == m_path || entry.path().filename().string().rfind(kMade, 0) != 0 || lstat(path.c_str(), &info) != 0 ||
            !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
            continue;
        const int lock = ::open((path + kOwnerFile).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (lock < 0)
            continue;
        if (flock(lock, LOCK_EX | LOCK_NB) == 0)
            RemoveAll(path);
        ::close(lock);
    }
}

}  // namespace tessaprim
