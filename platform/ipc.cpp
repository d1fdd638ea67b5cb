// The runtime folder, the enumeration and search of published windows, the calls on the Qt
// window behind a handle, and registered message numbers shared by every process of the user.
#include "platform/ipc.h"

#include "platform/shared.h"
#include "platform/text.h"
#include "platform/windowlist.h"
#include "platform/windowtable.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

bool Matches(const char* wanted, const std::string& value, bool caseless)
{
    return !wanted || (caseless ? AsciiLower(wanted) == AsciiLower(value) : value == wanted);
}

std::string DefaultRuntimeFolder()
{
    if (const char* own = std::getenv("ZEMIL_RUNTIME_DIR"); own && *own)
        return own;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
        return std::string(xdg) + "/zemil";
    return Format("/tmp/zemil-%u", static_cast<unsigned>(geteuid()));
}

// Makes the folder when missing; accepts it only as the user's own with no access for others.
bool OwnPrivateFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    return (info.st_mode & 077) == 0 || chmod(folder.c_str(), 0700) == 0;
}

constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kRegisteredCount = 0x4000;

UINT HashedMessage(const std::string& lowerName)
{
    uint32_t hash = 2166136261u;  // FNV-1a: stable across builds and processes
    for (unsigned char c : lowerName)
        hash = (hash ^ c) * 16777619u;
    return kFirstRegistered + hash % kRegisteredCount;
}

// One line of the shared file "messages": a number of the registered range in hex, a blank and
// the name. Anything else (another number, no number, no name) is a damaged line.
bool ReadMessageLine(const std::string& line, UINT& number, std::string& name)
{
    const size_t space = line.find(' ');
    if (space == 0 || space == std::string::npos || space > 8 || space + 1 == line.size())
        return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(line.c_str(), &end, 16);
    if (end != line.c_str() + space || value < kFirstRegistered || value >= kFirstRegistered + kRegisteredCount)
        return false;
    number = static_cast<UINT>(value);
    name = line.substr(space + 1);
    return true;
}

// The numbers already given out, from the shared file "messages" (one "number name" a line),
// which the caller holds locked; a new name takes its hash or the next free number after it.
// Damaged lines are passed over: their name gets a sound line after the others.
UINT AllotMessage(int fd, const std::string& lowerName)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    std::set<UINT> taken;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            break;
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        UINT number = 0;
        std::string name;
        if (!ReadMessageLine(line, number, name))
            continue;
        if (name == lowerName)
            return number;
        taken.insert(number);
    }
    UINT number = HashedMessage(lowerName);
    while (taken.count(number) && taken.size() < kRegisteredCount)
        number = kFirstRegistered + (number - kFirstRegistered + 1) % kRegisteredCount;
    std::string line = Format("%04x %s\n", number, lowerName.c_str());
    if (pwrite(fd, line.data(), line.size(), static_cast<off_t>(pos)) != static_cast<ssize_t>(line.size()))
        return HashedMessage(lowerName);
    return number;
}

std::string RandomHex()
{
    std::random_device random;
    return Format("%08x%08x%08x%08x", random(), random(), random(), random());
}

constexpr size_t kSecretLength = 32;

// The secret file of the folder when it is the user's own, private and whole; empty otherwise.
std::string ReadSecret(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    char text[kSecretLength + 1] = {};
    struct stat info {};
    const bool own = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                     (info.st_mode & 077) == 0 && read(fd, text, kSecretLength + 1) == ssize_t(kSecretLength);
    close(fd);
    return own ? std::string(text) : std::string();
}

// A new secret, written beside the file and renamed into place, so that a reader never sees
// half of it.
std::string WriteSecret(const std::string& folder, const std::string& path)
{
    const std::string temporary = folder + Format("/.secret.%d", getpid());
    unlink(temporary.c_str());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    const std::string secret = RandomHex();
    const bool written = write(fd, secret.data(), secret.size()) == ssize_t(secret.size()) && fsync(fd) == 0;
    close(fd);
    if (written && rename(temporary.c_str(), path.c_str()) == 0)
        return secret;
    unlink(temporary.c_str());
    return {};
}

// Takes a lock on a private file of the folder, waiting for it.
int LockFolderFile(const std::string& path, int operation)
{
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    while (flock(fd, operation) != 0) {
        if (errno != EINTR) {
            close(fd);
            return -1;
        }
    }
    return fd;
}

// The objects named with an earlier secret that processes ended before removing them.
void RemoveObjectsOf(const std::string& secret)
{
    const std::string prefix = SharedObjectPrefix(secret).substr(1);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", error)) {
        struct stat info {};
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && lstat(entry.path().c_str(), &info) == 0 && info.st_uid == geteuid())
            unlink(entry.path().c_str());
    }
}

// The secret of a folder, shared by the user's processes that use it: the first of them, when
// no other runs, makes a new one (so a name seen in one run tells nothing of the next) and
// removes what was left under the old one; the others read it. Each user holds a shared lock on
// the folder's "users" file for its life (the descriptor is kept in `presence`); the "gate"
// file makes the test and the taking of that lock one step for concurrent starters.
std::string FolderSecret(const std::string& folder, int& presence)
{
    const std::string path = folder + "/secret";
    const int gate = LockFolderFile(folder + "/secret.gate", LOCK_EX);
    if (gate < 0)
        return {};
    presence = open((folder + "/secret.users").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    std::string secret = ReadSecret(path);
    if (presence >= 0 && flock(presence, LOCK_EX | LOCK_NB) == 0) {
        if (!secret.empty())
            RemoveObjectsOf(secret);
        secret = WriteSecret(folder, path);
    } else if (secret.empty()) {
        secret = WriteSecret(folder, path);  // damaged while others ran: they keep theirs
    }
    while (presence >= 0 && flock(presence, LOCK_SH) != 0 && errno == EINTR) {
    }
    close(gate);
    return secret;
}

LRESULT AskWindow(HWND hwnd, UINT message, WPARAM wParam)
{
    LRESULT result = 0;
    SendMessageTimeout(hwnd, message, wParam, 0, SMTO_ABORTIFHUNG, 1000, &result);
    return result;
}

}  // namespace

std::string IntendedRuntimeFolder() { return DefaultRuntimeFolder(); }

std::string RuntimeFolder()
{
    // Checked once per folder: the folder is the process's for its life. Kept past the end
    // of main, for windows that are destroyed at exit.
    static auto* mutex = new std::mutex;
    static auto* checked = new std::map<std::string, bool>;
    std::string folder = DefaultRuntimeFolder();
    std::lock_guard lock(*mutex);
    auto it = checked->find(folder);
    if (it == checked->end())
        it = checked->emplace(folder, OwnPrivateFolder(folder)).first;
    return it->second ? folder : std::string();
}

std::string RuntimeSecret()
{
    struct Secret {
        std::string text;
        int presence = -1;
    };
    static auto* mutex = new std::mutex;
    static auto* secrets = new std::map<std::string, Secret>;
    static const std::string* own = new std::string(RandomHex());
    std::string folder = RuntimeFolder();
    std::lock_guard lock(*mutex);
    Secret& secret = (*secrets)[folder];
    if (secret.text.empty() && !folder.empty()) {
        // Folders gone since (the worlds of earlier tests) need their presence no more.
        std::erase_if(*secrets, [&](auto& entry) {
            struct stat info {};
            const bool gone = entry.first != folder && !entry.first.empty() && entry.second.presence >= 0 &&
                              lstat(entry.first.c_str(), &info) != 0;
            if (gone)
                close(entry.second.presence);
            return gone;
        });
        secret.text = FolderSecret(folder, secret.presence);
    }
    return secret.text.empty() ? *own : secret.text;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam)
{
    for (const WindowRecord& record : WindowList::Read())
        if (record.parent == 0 && !proc(record.hwnd, lParam))
            return 0;
    return 1;
}

HWND FindWindow(const char* className, const char* title) { return FindWindowEx(0, 0, className, title); }

uint64_t WindowListStamp() { return WindowList::Stamp(); }

HWND FindWindowEx(HWND parent, HWND childAfter, const char* className, const char* title)
{
    bool started = childAfter == 0;
    for (const WindowRecord& record : WindowList::Read()) {
        if (record.parent != parent)
            continue;
        if (!started) {
            started = record.hwnd == childAfter;
            continue;
        }
        if (Matches(className, record.className, true) && Matches(title, record.title, false))
            return record.hwnd;
    }
    return 0;
}

std::string GetWindowText(HWND hwnd)
{
    for (const WindowRecord& record : WindowList::Read())
        if (record.hwnd == hwnd)
            return record.title;
    return {};
}

BOOL SetForegroundWindow(HWND hwnd) { return AskWindow(hwnd, kForegroundMessage, 0) != 0; }

BOOL ShowWindow(HWND hwnd, int command) { return AskWindow(hwnd, kShowWindowMessage, command) != 0; }

BOOL IsIconic(HWND hwnd) { return AskWindow(hwnd, kIsIconicMessage, 0) != 0; }

UINT RegisterWindowMessage(const std::string& name)
{
    static std::mutex mutex;
    static std::map<std::string, UINT> known;
    std::string lowerName = AsciiLower(name);
    std::lock_guard lock(mutex);
    if (auto it = known.find(lowerName); it != known.end())
        return it->second;
    UINT number = HashedMessage(lowerName);
    std::string folder = RuntimeFolder();
    int fd = folder.empty() ? -1 : open((folder + "/messages").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (flock(fd, LOCK_EX) == 0)
            number = AllotMessage(fd, lowerName);
        close(fd);
    }
    known[lowerName] = number;
    return number;
}

}  // namespace plat
