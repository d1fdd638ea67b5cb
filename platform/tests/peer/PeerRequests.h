// The requests the test peer process answers (see MessagePeer.cpp).
#pragma once

#include "platform/window.h"

namespace peer {

constexpr plat::UINT kEcho = plat::WM_USER;            // answers wParam + 1
constexpr plat::UINT kHang = plat::WM_USER + 1;        // sleeps lParam ms of real time
constexpr plat::UINT kSendBack = plat::WM_USER + 2;    // after lParam ms sends kEcho 7 to wParam,
                                                       // posts its answer back as kAnswer
constexpr plat::UINT kRegistered = plat::WM_USER + 3;  // answers its number of "Hollcarn_FIND2"
constexpr plat::UINT kStartTimer = plat::WM_USER + 4;  // a timer of lParam ms posts kAnswer n
                                                       // to wParam, kTicks times
constexpr plat::UINT kPostBack = plat::WM_USER + 5;    // posts kAnswer 0..lParam-1 to wParam
constexpr plat::UINT kAnswer = plat::WM_USER + 10;
constexpr int kTicks = 6;

}  // namespace peer
