// The search over the top-level windows for the one that answers a registered message.
#include "WindowSearch.h"

#include "platform/ipc.h"
#include "platform/window.h"

namespace halvorsk {

namespace {

// Carries the question into the enumeration callback and the window found back out, through the
// callback's single LPARAM.
struct Search {
    plat::UINT message;
    plat::WPARAM code;
    plat::LRESULT answer;
    plat::UINT flags;
    plat::UINT timeoutMs;
    plat::HWND found;
};

plat::BOOL AnswersMessageProc(plat::HWND hwnd, plat::LPARAM lParam)
{
    auto* search = reinterpret_cast<Search*>(lParam);
    plat::LRESULT answer = 0;
    // The time-out keeps a hung window from blocking the search. The send status is tested too,
    // because answer starts at 0 and a failed send could otherwise match an expected 0.
    if (plat::SendMessageTimeout(hwnd, search->message, search->code, 0, search->flags, search->timeoutMs, &answer)
            == plat::SendResult::ok
        && answer == search->answer) {
        search->found = hwnd;
        // FALSE ends the enumeration, so the first match wins.
        return plat::FALSE;
    }
    return plat::TRUE;
}

}  // namespace

plat::HWND FindAnsweringWindow(plat::UINT message, plat::UINT flags, plat::UINT timeoutMs)
{
    return FindAnsweringWindow(message, 0, static_cast<plat::LRESULT>(message), flags, timeoutMs);
}

plat::HWND FindAnsweringWindow(plat::UINT message, plat::WPARAM code, plat::LRESULT answer, plat::UINT flags,
                               plat::UINT timeoutMs)
{
    Search search{message, code, answer, flags, timeoutMs, 0};
    // EnumWindows returns only after its last callback, so passing the address of a local is
    // valid.
    plat::EnumWindows(AnswersMessageProc, reinterpret_cast<plat::LPARAM>(&search));
    return search.found;
}

void ActivateRunningCopy(plat::HWND hwnd)
{
    plat::SetForegroundWindow(hwnd);
    // Tested first because SW_RESTORE would also shrink a maximised window.
    if (plat::IsIconic(hwnd))
        plat::ShowWindow(hwnd, plat::SW_RESTORE);
}

}  // namespace halvorsk
