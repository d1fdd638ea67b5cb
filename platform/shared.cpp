// Named mappings, the named mutex and the instance counter on POSIX shared memory objects.
// The mutex and the counter are shm objects held with flock: every user holds a shared lock, so
// an exclusive try tells whether any other user still runs; a gate lock makes that test and the
// taking of the shared lock one step for concurrent starters.
#include "platform/shared.h"

#include "platform/ipc.h"
#include "platform/text.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plat {

namespace {

ShareResult ResultOfErrno()
{
    switch (errno) {
    case EEXIST: return ShareResult::AlreadyExists;
    case ENOENT: return ShareResult::NotFound;
    case EACCES:
    case EPERM: return ShareResult::AccessDenied;
    default: return ShareResult::Failed;
    }
}

// Opens a shm object and checks that it is the user's own (a name squatted by another user in
// the shared folder is refused).
ShareResult OpenOwnObject(const std::string& posixName, int flags, int& fd)
{
    fd = shm_open(posixName.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        return ResultOfErrno();
    struct stat st{};
    if (fstat(fd, &st) != 0 || st.st_uid != getuid() || (st.st_mode & 077) != 0) {
        close(fd);
        fd = -1;
        return ShareResult::AccessDenied;
    }
    return ShareResult::Ok;
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Takes a shared presence lock on `fd` and tells whether no other process held one; the first
// one runs `onFirst` before anybody else can join. The gate object serialises concurrent
// starters so that two never both see themselves first.
template <class OnFirst>
ShareResult JoinPresence(const std::string& posixName, int fd, bool& first, OnFirst onFirst)
{
    int gate = -1;
    ShareResult result = OpenOwnObject(posixName + ".gate", O_RDWR | O_CREAT, gate);
    if (result != ShareResult::Ok)
        return result;
    while (flock(gate, LOCK_EX) != 0 && errno == EINTR) {
    }
    first = flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (first)
        onFirst();
    int rc;
    while ((rc = flock(fd, LOCK_SH)) != 0 && errno == EINTR) {
    }
    CloseFd(gate);
    return rc == 0 ? ShareResult::Ok : ShareResult::Failed;
}

}  // namespace

std::string SharedObjectName(const std::string& name)
{
    std::string posix = "/zemil-" + std::to_string(getuid()) + "-" + RuntimeSecret() + "-";
    for (char c : name)
        posix += (c == '/' || c == '\\') ? '_' : c;
    return posix;
}

// --- SharedView -----------------------------------------------------------------------------

SharedView::SharedView(SharedView&& other) noexcept
    : m_pData(std::exchange(other.m_pData, nullptr)), m_nSize(std::exchange(other.m_nSize, 0))
{
}

SharedView& SharedView::operator=(SharedView&& other) noexcept
{
    if (this != &other) {
        SharedView old(std::move(*this));
        m_pData = std::exchange(other.m_pData, nullptr);
        m_nSize = std::exchange(other.m_nSize, 0);
    }
    return *this;
}

SharedView::~SharedView()
{
    if (m_pData)
        munmap(m_pData, m_nSize);
}

void* SharedView::Release()
{
    m_nSize = 0;
    return std::exchange(m_pData, nullptr);
}

// --- FileMapping ----------------------------------------------------------------------------

FileMapping::FileMapping(FileMapping&& other) noexcept { *this = std::move(other); }

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_nSize = std::exchange(other.m_nSize, 0);
        m_access = other.m_access;
        m_bCreator = std::exchange(other.m_bCreator, false);
        m_strName = std::move(other.m_strName);
    }
    return *this;
}

FileMapping::~FileMapping() { Close(); }

ShareResult FileMapping::Create(const std::string& name, size_t size)
{
    Close();
    std::string posixName = SharedObjectName(name);
    ShareResult result = OpenOwnObject(posixName, O_RDWR | O_CREAT | O_EXCL, m_fd);
    if (result != ShareResult::Ok)
        return result;
    if (size == 0 || ftruncate(m_fd, static_cast<off_t>(size)) != 0) {
        shm_unlink(posixName.c_str());
        CloseFd(m_fd);
        return ShareResult::Failed;
    }
    m_nSize = size;
    m_access = ShareAccess::ReadWrite;
    m_bCreator = true;
    m_strName = posixName;
    return ShareResult::Ok;
}

ShareResult FileMapping::Replace(const std::string& name, size_t size)
{
    Close();
    shm_unlink(SharedObjectName(name).c_str());
    return Create(name, size);
}

ShareResult FileMapping::Open(const std::string& name, ShareAccess access)
{
    Close();
    std::string posixName = SharedObjectName(name);
    ShareResult result =
        OpenOwnObject(posixName, access == ShareAccess::ReadOnly ? O_RDONLY : O_RDWR, m_fd);
    if (result != ShareResult::Ok)
        return result;
    struct stat st{};
    if (fstat(m_fd, &st) != 0 || st.st_size <= 0) {
        CloseFd(m_fd);
        return ShareResult::Failed;
    }
    m_nSize = static_cast<size_t>(st.st_size);
    m_access = access;
    m_strName = posixName;
    return ShareResult::Ok;
}

SharedView FileMapping::MapView(ShareAccess access, size_t size) const
{
    if (m_fd < 0 || size > m_nSize || (access == ShareAccess::ReadWrite && m_access != access))
        return {};
    size_t length = size ? size : m_nSize;
    int protection = access == ShareAccess::ReadOnly ? PROT_READ : PROT_READ | PROT_WRITE;
    void* data = mmap(nullptr, length, protection, MAP_SHARED, m_fd, 0);
    if (data == MAP_FAILED)
        return {};
    return SharedView(data, length);
}

void FileMapping::Close()
{
    if (m_fd < 0)
        return;
    if (m_bCreator) {
        // Remove the name only while it still names our object.
        struct stat mine{}, named{};
        int probe = shm_open(m_strName.c_str(), O_RDONLY | O_CLOEXEC, 0);
        if (probe >= 0) {
            if (fstat(m_fd, &mine) == 0 && fstat(probe, &named) == 0 && mine.st_ino == named.st_ino
                && mine.st_dev == named.st_dev)
                shm_unlink(m_strName.c_str());
            close(probe);
        }
    }
    CloseFd(m_fd);
    m_nSize = 0;
    m_bCreator = false;
    m_strName.clear();
}

// --- NamedMutex -----------------------------------------------------------------------------

NamedMutex::~NamedMutex() { Close(); }

ShareResult NamedMutex::Create(const std::string& name)
{
    Close();
    std::string posixName = SharedObjectName(name) + ".mutex";
    ShareResult result = OpenOwnObject(posixName, O_RDWR | O_CREAT, m_fd);
    if (result != ShareResult::Ok)
        return result;
    bool first = false;
    result = JoinPresence(posixName, m_fd, first, [] {});
    if (result != ShareResult::Ok) {
        CloseFd(m_fd);
        return result;
    }
    return first ? ShareResult::Ok : ShareResult::AlreadyExists;
}

void NamedMutex::Close() { CloseFd(m_fd); }

// --- SharedCounter --------------------------------------------------------------------------

SharedCounter::~SharedCounter() { Close(); }

ShareResult SharedCounter::Open(const std::string& name)
{
    Close();
    std::string posixName = SharedObjectName(name) + ".counter";
    ShareResult result = OpenOwnObject(posixName, O_RDWR | O_CREAT, m_fd);
    if (result != ShareResult::Ok)
        return result;
    void* data = MAP_FAILED;
    bool first = false;
    if (ftruncate(m_fd, sizeof(int32_t)) == 0)
        data = mmap(nullptr, sizeof(int32_t), PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    auto reset = [data] { std::atomic_ref<int32_t>(*static_cast<int32_t*>(data)).store(0); };
    if (data == MAP_FAILED
        || (result = JoinPresence(posixName, m_fd, first, reset)) != ShareResult::Ok) {
        if (data != MAP_FAILED)
            munmap(data, sizeof(int32_t));
        CloseFd(m_fd);
        return result == ShareResult::Ok ? ShareResult::Failed : result;
    }
    m_pValue = static_cast<int32_t*>(data);
    return ShareResult::Ok;
}

int32_t SharedCounter::ExchangeAdd(int32_t delta)
{
    return m_pValue ? std::atomic_ref<int32_t>(*m_pValue).fetch_add(delta) : 0;
}

int32_t SharedCounter::Value() const
{
    return m_pValue ? std::atomic_ref<int32_t>(*m_pValue).load() : 0;
}

void SharedCounter::Close()
{
    if (m_pValue)
        munmap(m_pValue, sizeof(int32_t));
    m_pValue = nullptr;
    CloseFd(m_fd);
}

}  // namespace plat
