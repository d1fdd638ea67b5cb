// Path splitting, the program's folder and the shortened display form of a path.
#include "PathHelpers.h"

#include <QFontMetrics>
#include <QString>

#include <filesystem>

namespace tessaprim {

namespace {

// Splits paths at their last separator or dot, checks relative names and shortens paths for
// display. FormPath builds on StPath and StFileName, then drops leading folders until the measured
// width fits.
constexpr const char* kSeparators = "\\/";

}  // namespace

std::string StPath(std::string path)
{
    size_t last = path.find_last_of(kSeparators);
    if (last == std::string::npos) {
        if (!path.empty() && path.back() == ':')
            path += '\\';
        return path;
    }
    char separator = path[last];
    path.erase(last);
    if (path.empty() && separator == '/')
        return "/";  // the root of a Linux path, as a drive keeps its backslash
    // C:\file.txt is cut to C: above and gets its own separator back, since a bare C: does not
    // name the root folder.
    if (!path.empty() && path.back() == ':')
        path += separator;
    return path;
}

std::string StFileName(const std::string& path)
{
    size_t last = path.find_last_of(kSeparators);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string StFileNameNoExt(const std::string& path)
{
    std::string name = StFileName(path);
    size_t dot = name.rfind('.');
    // Only the last dot counts: a.tar.gz gives a.tar.
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string StExt(const std::string& path)
{
    size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string GetExePathName()
{
    std::error_code error;
    // With the error code a failed read gives an empty path instead of an exception, and the
    // function then returns an empty string.
    std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    size_t last = program.rfind('/');
    return last == std::string::npos ? std::string() : program.substr(0, last + 1);
}

bool IsNameInsideFolder(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    // Start may equal the size after a trailing separator, which leaves an empty last component;
    // beyond the size, compare would throw.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        // The whole component must match, so a/../b is refused while ..a passes.
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

std::string FormPath(const TextWidth& width, const char* path, int maxWidth)
{
    std::string whole = path;
    if (width(whole) < maxWidth)
        return whole;
    std::string folder = StPath(whole);
    std::string name = StFileName(whole);
    size_t first = folder.find_first_of(kSeparators);
    if (first == std::string::npos)
        return whole;
    std::string head = folder.substr(0, first + 1);
    std::string rest = folder.substr(first + 1);
    std::string ellipsis = std::string("...") + folder[first];
    // The separator before the name, which StPath dropped (a bare drive has none of its own).
    size_t last = whole.find_last_of(kSeparators);
    char beforeName = last == std::string::npos ? '\\' : whole[last];
    for (;;) {
        size_t next = rest.find_first_of(kSeparators);
        if (next == std::string::npos)
            return head + ellipsis + rest + beforeName + name;
        // Each pass drops one more folder, so the loop ends. C:\a\b\c\f.txt is tried as
        // C:\...\b\c\f.txt, then as C:\...\c\f.txt, which is returned even if still too wide.
        rest.erase(0, next + 1);
        std::string candidate = head + ellipsis + rest + beforeName + name;
        if (width(candidate) < maxWidth)
            return candidate;
    }
}

std::string FormPath(const QFontMetrics& metrics, const char* path, int maxWidth)
{
    return FormPath(
        [&metrics](const std::string& text) {
            return metrics.horizontalAdvance(QString::fromStdString(text));
        },
        path, maxWidth);
}

}  // namespace tessaprim
