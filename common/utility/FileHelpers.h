// File helpers: deleting every file that matches a mask, copying the content of one open
// file into another, the day a file was modified.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tessaprim {

// Deletes every file (not folder) matching the mask, which may name a folder ("dir/*.tmp");
// "*" and "?" are the wildcards, and "*.*" matches every name. Failures are ignored.
void DeleteFiles(const char* mask);

// Copies up to count bytes from the start of the source to the start of the target, in
// blocks of 1024; a short read ends the copy. The number of bytes copied.
uint32_t AfxTransferFileContent(std::FILE* source, std::FILE* target, uint32_t count);

// The day the file was last modified, in UTC, as "%d.%m.%Y"; empty when its status cannot be
// read. The About boxes date the program by its own file.
std::string FileModificationDay(const std::string& path);

}  // namespace tessaprim
