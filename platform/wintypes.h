// Win32-flavoured basic types and error codes that several platform services share, so that
// the system's code keeps its own spelling (DWORD, LONG, ERROR_SUCCESS...).
#pragma once

#include <cstdint>

namespace plat {

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using UINT = unsigned int;
using BOOL = int;
using INT_PTR = intptr_t;
constexpr DWORD MAXDWORD = 0xFFFFFFFF;
#ifndef TRUE
constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
#endif

// Error codes, in the values the system's code compares with.
enum : LONG {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_PATH_NOT_FOUND = 3,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,
    ERROR_INVALID_DATA = 13,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_ALREADY_EXISTS = 183,
    ERROR_MORE_DATA = 234,
    ERROR_NO_MORE_ITEMS = 259,
    ERROR_BADKEY = 1010,
    ERROR_CANTREAD = 1012,
    ERROR_CANTWRITE = 1013,
    ERROR_KEY_DELETED = 1018,
    ERROR_INVALID_WINDOW_HANDLE = 1400,
};

}  // namespace plat
