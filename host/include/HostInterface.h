// What a device check program needs to find the host and reach its shared records: the two
// registered messages and the codes that travel on them, the control window's name and the
// names of the four mappings.
#pragma once

// The host's own message: find the host, learn its instance number, report an opened window.
inline constexpr char HOLLCARN_FIND_MESSAGE[] = "Hollcarn_FIND2";
// The control window under the host's main frame: the instrument messages of the remote mode.
inline constexpr char CONTROL_WINDOW_NAME[] = "ZemilHF Control Window";
// The host's notifications to the device check programs.
inline constexpr char HOLLCARN_FIND_CHILD_MESSAGE[] = "Hollcarn_FIND_CHILD2";

// wParam codes of "Hollcarn_FIND2".
enum : int {
    CMD_GET_INSTANCE = 1,
    CMD_INSTRUMENT_OPENED = 1201,
};

// wParam codes of "Hollcarn_FIND_CHILD2".
enum : int {
    CMD_CLOSE_PROGRAM = 16,
    CMD_PING = 28,
    CMD_SETUP_CHANGED = 1200,
};

// Base names of the four shared records; the full name is "%s_%d" with the host's instance
// number (a debugging copy beside a running host adds "_%d" with its random number).
inline constexpr char FILEMAP_SETUP[] = "FileMapZEMILHF1";
inline constexpr char FILEMAP_VIRTUAL_PRIBOR[] = "FileMapZEMILHF";
inline constexpr char FILEMAP_MSEC_W[] = "FileMapZEMILHF2";
inline constexpr char FILEMAP_SELV_W[] = "FileMapZEMILHF3";
