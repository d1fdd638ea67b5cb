// The process's own temporary folder and unique temporary file names in it.
#include "PrivateTempFolder.h"

#include "TempFolder.h"
#include "platform/text.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace tessaprim {

// Makes one temporary folder per process and creates new files in it. The first call builds the
// static folder object, under $TMPDIR or else /tmp, and later calls return the same path. File
// names come from a shared counter and are claimed by creating the file, so callers on several
// threads get different files.
const std::string& PrivateTempFolder()
{
    static CTempFolder folder([] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp && *tmp ? tmp : "/tmp");
    }());
    return folder.Path();
}

std::string GetTempFileName(const char* prefix)
{
    static std::atomic<unsigned> next{1};
    const std::string& folder = PrivateTempFolder();
    if (folder.empty())
        return {};
    std::string head = std::string(prefix).substr(0, 3);
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        // The counter starts at 1, so prefix "abcd" first gives abc2.TMP; count 65534 gives FFFF
        // and 65535 wraps to 1.
        unsigned unique = next++ % 0xFFFF + 1;  // four hex digits at most, never 0
        std::string path = folder + "/" + head + plat::Format("%X", unique) + ".TMP";
        // O_EXCL refuses an existing file, so testing and claiming a name are one step.
        int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // A taken name is worth another number; other errors, such as a missing folder, would just
        // repeat.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

}  // namespace tessaprim
