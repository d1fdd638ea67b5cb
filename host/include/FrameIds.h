// The main frame's resource and command ids that the bars' state, the link switch dialog and the
// source commands use as well.
#pragma once

inline constexpr unsigned ID_STANDARD_BAR = 0xE800;
inline constexpr unsigned IDS_DC_SOURCE_15V = 32781;
inline constexpr unsigned ID_TOGGLE_LINK = 32912;
