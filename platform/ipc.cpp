// The runtime folder, the enumeration and search of published windows, the calls on the Qt
// window behind a handle, and registered message numbers shared by every process of the user.
#include "platform/ipc.h"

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

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Matches(const char* wanted, const std::string& value, bool caseless)
{
    return !wanted || (caseless ? Lower(wanted) == Lower(value) : value == wanted);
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

// The numbers already given out, from the shared file "messages" (one "number name" a line),
// which the caller holds locked; a new name takes its hash or the next free number after it.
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
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        UINT number = static_cast<UINT>(std::strtoul(line.c_str(), nullptr, 16));
        if (line.substr(space + 1) == lowerName)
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
    return Format("%08x%08x", random(), random());
}

// The secret of a folder: its file when that is the user's own, private and whole; otherwise
// a new one, written beside it and linked into place, so that a reader never sees half of it.
std::string FolderSecret(const std::string& folder)
{
    const std::string path = folder + "/secret";
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            char text[17] = {};
            struct stat info {};
            bool own = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                       (info.st_mode & 077) == 0 && read(fd, text, 16) == 16;
            close(fd);
            if (own)
                return text;
            unlink(path.c_str());  // not ours, or damaged: our own folder gets a new one
        }
        const std::string temporary = folder + Format("/.secret.%d", getpid());
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            break;
        const std::string secret = RandomHex();
        bool written = write(fd, secret.data(), secret.size()) == ssize_t(secret.size());
        close(fd);
        bool linked = written && link(temporary.c_str(), path.c_str()) == 0;
        unlink(temporary.c_str());
        if (linked)
            return secret;
    }
    return {};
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
    static auto* mutex = new std::mutex;
    static auto* secrets = new std::map<std::string, std::string>;
    static const std::string* own = new std::string(RandomHex());
    std::string folder = RuntimeFolder();
    std::lock_guard lock(*mutex);
    std::string& secret = (*secrets)[folder];
    if (secret.empty() && !folder.empty())
        secret = FolderSecret(folder);
    return secret.empty() ? *own : secret;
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
    std::string lowerName = Lower(name);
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
