// Named mappings on POSIX shared memory objects; the named mutex and the instance counter on
// files of the user's private runtime folder, held with flock: every user holds a shared lock, so
// an exclusive try tells whether any other user still runs; a gate lock makes that test and the
// taking of the shared lock one step for concurrent starters. No other user can see, make or
// take those files, so none can keep a program from starting or let two copies run.
#include "platform/shared.h"

#include "platform/ipc.h"
#include "platform/text.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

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

// Opens a shm object (`open` is shm_open) or a file (`open` is open) and checks that it is the
// user's own (a name squatted by another user is refused). With O_CREAT the object is made
// exclusively when missing, and opened without creating when there, so that nothing but our own
// making sets its mode.
template <class Open>
ShareResult OpenOwn(Open open, const std::string& name, int flags, int& fd)
{
    fd = open(name.c_str(), flags | O_CLOEXEC | ((flags & O_CREAT) ? O_EXCL : 0), 0600);
    if (fd < 0 && errno == EEXIST && (flags & O_CREAT) && !(flags & O_EXCL))
        fd = open(name.c_str(), (flags & ~O_CREAT) | O_CLOEXEC, 0);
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

ShareResult OpenOwnObject(const std::string& posixName, int flags, int& fd)
{
    return OpenOwn([](const char* name, int how, mode_t mode) { return shm_open(name, how, mode); }, posixName, flags,
                   fd);
}

// A file of a presence (never followed through a link).
ShareResult OpenOwnFile(const std::string& path, int flags, int& fd)
{
    return OpenOwn([](const char* name, int how, mode_t mode) { return open(name, how | O_NOFOLLOW, mode); }, path,
                   flags, fd);
}

// HMAC-SHA-256 of the text under the key, in hex.
std::string KeyedHash(const std::string& key, const std::string& text)
{
    return QMessageAuthenticationCode::hash(QByteArray::fromStdString(text), QByteArray::fromStdString(key),
                                            QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Whether `fd` is still the file of that path (the last user may have removed it).
bool StillNamed(const std::string& path, int fd)
{
    struct stat opened{}, named{};
    return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Locks the gate object, which serialises the users' arrivals and departures; a gate that its
// last user removed while this one waited is left for the new one. -1 when none can be opened.
int LockGate(const std::string& gateName)
{
    for (;;) {
        int gate = -1;
        if (gateName.empty() || OpenOwnFile(gateName, O_RDWR | O_CREAT, gate) != ShareResult::Ok)
            return -1;
        while (flock(gate, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (StillNamed(gateName, gate))
            return gate;
        CloseFd(gate);
    }
}

// Opens the object under its gate, lets `prepare` ready it, takes a shared presence lock on it
// and tells whether no other process held one; the first one runs `onFirst` before anybody
// else can join.
template <class Prepare, class OnFirst>
ShareResult JoinPresence(const PresenceNames& names, int& fd, bool& first, Prepare prepare, OnFirst onFirst)
{
    int gate = LockGate(names.gate);
    if (gate < 0)
        return ShareResult::Failed;
    ShareResult result = OpenOwnFile(names.object, O_RDWR | O_CREAT, fd);
    if (result == ShareResult::Ok && !prepare(fd))
        result = ShareResult::Failed;
    if (result == ShareResult::Ok) {
        first = flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (first)
            onFirst();
        int rc;
        while ((rc = flock(fd, LOCK_SH)) != 0 && errno == EINTR) {
        }
        result = rc == 0 ? ShareResult::Ok : ShareResult::Failed;
    }
    if (result != ShareResult::Ok)
        CloseFd(fd);
    CloseFd(gate);
    return result;
}

// Gives up the presence on `fd`; the last user removes the object and its gate, so that a
// normal end leaves nothing behind.
void LeavePresence(const PresenceNames& names, int& fd)
{
    if (fd < 0)
        return;
    int gate = LockGate(names.gate);
    if (gate >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
        unlink(names.object.c_str());
        unlink(names.gate.c_str());
    }
    CloseFd(fd);
    CloseFd(gate);
}

}  // namespace

std::string SharedObjectPrefix(const std::string& secret)
{
    return "/zemil-" + std::to_string(getuid()) + "-" + KeyedHash(secret, "").substr(0, 8) + "-";
}

std::string SharedObjectName(const std::string& name)
{
    const std::string secret = RuntimeSecret();
    return SharedObjectPrefix(secret) + KeyedHash(secret, "name:" + name).substr(0, 32);
}

// Named after a hash of the system's name, which may hold any character: the same name gives the
// same file in every run, so that what killed holders leave is reused, never piled up.
PresenceNames PresenceNames::Of(const std::string& name)
{
    const std::string folder = RuntimeFolder();
    if (folder.empty())
        return {};
    const std::string hash =
        QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256).toHex().left(32).toStdString();
    const std::string object = folder + "/presence-" + hash;
    return {object, object + ".gate"};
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
    m_names = PresenceNames::Of(name + ".mutex");
    bool first = false;
    ShareResult result = JoinPresence(m_names, m_fd, first, [](int) { return true; }, [] {});
    if (result != ShareResult::Ok)
        return result;
    return first ? ShareResult::Ok : ShareResult::AlreadyExists;
}

void NamedMutex::Close() { LeavePresence(m_names, m_fd); }

// --- SharedCounter --------------------------------------------------------------------------

SharedCounter::~SharedCounter() { Close(); }

ShareResult SharedCounter::Open(const std::string& name)
{
    Close();
    m_names = PresenceNames::Of(name + ".counter");
    void* data = MAP_FAILED;
    auto map = [&data](int fd) {
        if (ftruncate(fd, sizeof(int32_t)) == 0)
            data = mmap(nullptr, sizeof(int32_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        return data != MAP_FAILED;
    };
    auto reset = [&data] { std::atomic_ref<int32_t>(*static_cast<int32_t*>(data)).store(0); };
    bool first = false;
    ShareResult result = JoinPresence(m_names, m_fd, first, map, reset);
    if (result != ShareResult::Ok) {
        if (data != MAP_FAILED)
            munmap(data, sizeof(int32_t));
        return result;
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
    LeavePresence(m_names, m_fd);
}

}  // namespace plat
