// The published window list: a folder "windows" in the runtime folder with one file per
// window (named by its handle), each written to a temporary name and renamed into place.
#include "platform/windowlist.h"

#include "platform/archive.h"
#include "platform/files.h"
#include "platform/ipc.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace plat {

namespace {

std::string ListFolder()
{
    std::string runtime = RuntimeFolder();
    if (runtime.empty())
        return {};
    std::string folder = runtime + "/windows";
    mkdir(folder.c_str(), 0700);
    return folder;
}

// A record is three short lines; anything bigger in the folder is not one.
constexpr size_t kMaxRecordSize = 4096;

std::string RecordPath(const std::string& folder, HWND hwnd) { return folder + Format("/%08x", hwnd); }

std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// One number of a record's first line, in the given base, the whole word or nothing.
template <typename T>
bool ParseNumber(std::istream& in, int base, T& value)
{
    std::string word;
    if (!(in >> word))
        return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    return error == std::errc() && end == word.data() + word.size();
}

bool ReadRecord(const std::string& path, WindowRecord& record)
{
    try {
        return WindowList::ParseRecord(ReadRegularFile(path, kMaxRecordSize), record);
    } catch (const FileError&) {
        return false;  // gone meanwhile, or not a record
    }
}

bool Alive(const WindowRecord& record)
{
    return record.processStart != 0 && WindowList::ProcessStart(record.pid) == record.processStart;
}

}  // namespace

bool WindowList::ParseRecord(const std::string& text, WindowRecord& record)
{
    std::istringstream in(text);
    if (!ParseNumber(in, 16, record.hwnd) || !ParseNumber(in, 16, record.parent) ||
        !ParseNumber(in, 10, record.pid) || !ParseNumber(in, 10, record.processStart) ||
        !ParseNumber(in, 10, record.created))
        return false;
    in.ignore(1);
    return std::getline(in, record.className) && std::getline(in, record.title);
}

void WindowList::Publish(const WindowRecord& record)
{
    std::string folder = ListFolder();
    if (folder.empty())
        return;
    std::string path = RecordPath(folder, record.hwnd);
    std::string temporary = folder + Format("/.%08x.tmp", record.hwnd);
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << Format("%08x %08x %u %llu %lld\n", record.hwnd, record.parent, record.pid,
                      static_cast<unsigned long long>(record.processStart),
                      static_cast<long long>(record.created))
            << OneLine(record.className) << '\n'
            << OneLine(record.title) << '\n';
        if (!out)
            return;
    }
    std::rename(temporary.c_str(), path.c_str());
}

void WindowList::Withdraw(HWND hwnd)
{
    std::string folder = ListFolder();
    if (!folder.empty())
        unlink(RecordPath(folder, hwnd).c_str());
}

std::vector<WindowRecord> WindowList::Read()
{
    std::vector<WindowRecord> records;
    std::string folder = ListFolder();
    std::error_code error;
    if (folder.empty())
        return records;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        WindowRecord record;
        if (name.empty() || name[0] == '.' || !ReadRecord(entry.path().string(), record))
            continue;
        if (Alive(record))
            records.push_back(std::move(record));
        else
            unlink(entry.path().c_str());
    }
    std::sort(records.begin(), records.end(), [](const WindowRecord& a, const WindowRecord& b) {
        return a.created != b.created ? a.created < b.created : a.hwnd < b.hwnd;
    });
    return records;
}

bool WindowList::Find(HWND hwnd, WindowRecord& record)
{
    std::string folder = ListFolder();
    return !folder.empty() && ReadRecord(RecordPath(folder, hwnd), record) && Alive(record);
}

// Every publication renames a file into the folder and a withdrawal unlinks one, so the
// folder's change time moves with the list. A change within the last time grain might be
// followed by another with the same time: such a stamp is not trusted.
uint64_t WindowList::Stamp()
{
    constexpr int64_t kGrainNs = 50 * 1000 * 1000;
    std::string folder = ListFolder();
    struct stat info {};
    if (folder.empty() || stat(folder.c_str(), &info) != 0)
        return 0;
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t changed = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    const int64_t current = int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    return current - changed < kGrainNs ? 0 : uint64_t(changed);
}

uint64_t WindowList::ProcessStart(DWORD pid)
{
    std::string stat;
    try {
        stat = ReadRegularFile(Format("/proc/%u/stat", pid), 4096);
    } catch (const FileError&) {
        return 0;  // no such process, or one reaped between the open and the read
    }
    // The command name in parentheses may hold spaces: the fields follow the last ')'.
    size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string state, field;
    fields >> state;
    if (state == "Z" || state == "X")
        return 0;  // ended, not yet reaped
    for (int index = 4; index < 22 && fields >> field; ++index) {
    }
    uint64_t start = 0;
    fields >> start;
    return start;
}

}  // namespace plat
