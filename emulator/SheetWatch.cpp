// A look at the published windows for a dialog with dialogs inside it.
#include "emulator/SheetWatch.h"

#include "platform/ipc.h"

namespace {

constexpr char kDialogClass[] = "#32770";

}  // namespace

bool CSheetWatch::IsSheetOpen()
{
    for (plat::HWND dialog = 0; (dialog = plat::FindWindowEx(0, dialog, kDialogClass, nullptr));)
        if (plat::FindWindowEx(dialog, 0, kDialogClass, nullptr))
            return true;
    return false;
}

std::optional<bool> CSheetWatch::Changed()
{
    // A stamp of 0 cannot tell whether the list just changed: it is looked at each time then.
    const uint64_t stamp = plat::WindowListStamp();
    if (m_open && stamp != 0 && stamp == m_stamp)
        return std::nullopt;
    m_stamp = stamp;
    const bool open = IsSheetOpen();
    if (m_open == open)
        return std::nullopt;
    m_open = open;
    return open;
}
