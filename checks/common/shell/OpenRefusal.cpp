// Why a protocol file was not read, from what the file is.
#include "OpenRefusal.h"

#include "platform/archive.h"
#include "platform/text.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr char kNotOpened[] = "Файл %s не открыт: %s.";

std::string Why(const std::string& path, const plat::FileError& error, size_t maxSize)
{
    struct stat info {};
    // stat follows symbolic links, so what is judged is the link's target, and a loop shows up as
    // ELOOP.
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ELOOP)
            return "ссылки на него замкнуты в петлю";
        if (errno == EACCES)
            return "нет права его читать";
        return "такого файла нет";
    }
    if (S_ISDIR(info.st_mode))
        return "это папка";
    if (!S_ISREG(info.st_mode))
        return "это не файл, а канал или устройство";
    // A file of exactly maxSize is not too big. The shift gives whole megabytes: 10485760 becomes
    // 10.
    if (uint64_t(info.st_size) > maxSize)
        return plat::Format("он больше %u МБ", unsigned(maxSize >> 20));
    // stat needs no right to read the file itself, so a denied read is known only from the error's
    // cause.
    if (error.cause() == plat::FileError::accessDenied)
        return "нет права его читать";
    return "ошибка чтения";
}

}  // namespace

std::string OpenRefusal(const std::string& path, const plat::FileError& error, size_t maxSize)
{
    return plat::Format(kNotOpened, path.c_str(), Why(path, error, maxSize).c_str());
}
