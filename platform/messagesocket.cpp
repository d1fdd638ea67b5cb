// Placeholder until the socket lands: other processes are not reached yet.
#include "platform/messagesocket.h"

namespace plat {

void MessageSocket::Serve() {}

bool MessageSocket::Post(HWND, UINT, WPARAM, LPARAM) { return false; }

SendResult MessageSocket::Send(HWND, UINT, WPARAM, LPARAM, UINT, int64_t, LRESULT*)
{
    return SendResult::invalidWindow;
}

}  // namespace plat
