// Temporary files of the process: a folder of its own (mode 0700 under $TMPDIR, TempFolder.h),
// made on first use and removed with what is left in it when the process ends, so that no other
// process can see, guess or clean away its files; a killed process's folder goes when the next
// one is made.
#pragma once

#include <string>

namespace tessaprim {

// The folder's path; empty when it cannot be made.
const std::string& PrivateTempFolder();

// Creates a new empty file named by the first three characters of the prefix, a hexadecimal
// number unique within the process and ".TMP", as the Windows temporary-file service names
// them. Its full path, or empty when no file could be made.
std::string GetTempFileName(const char* prefix);

}  // namespace tessaprim
