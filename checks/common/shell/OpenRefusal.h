// The message for a protocol file that cannot be read: the file named, and why.
#pragma once

#include <string>

namespace plat {
class FileError;
}

// "Файл <path> не открыт: <why>." for the error its read ended with: a folder, a file that is
// no plain file (a FIFO, a device), links in a loop, a file over the size limit, no file, no
// right to read it, or a failed read.
std::string OpenRefusal(const std::string& path, const plat::FileError& error, size_t maxSize);
