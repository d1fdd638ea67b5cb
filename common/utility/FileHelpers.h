// File helpers: deleting every file that matches a mask, copying the content of one open
// file into another.
#pragma once

#include <cstdint>
#include <cstdio>

namespace tessaprim {

// Deletes every file (not folder) matching the mask, which may name a folder ("dir/*.tmp");
// "*" and "?" are the wildcards, and "*.*" matches every name. Failures are ignored.
void DeleteFiles(const char* mask);

// Copies up to count bytes from the start of the source to the start of the target, in
// blocks of 1024; a short read ends the copy. The number of bytes copied.
uint32_t AfxTransferFileContent(std::FILE* source, std::FILE* target, uint32_t count);

}  // namespace tessaprim
