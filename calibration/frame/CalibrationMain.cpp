// Go's guard, the send to the frame, the log files and the timed notices.
#include "CalibrationMain.h"

#include "TimedMessageBox.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace calibframe {

namespace {

// Gives a calibration its access to the host for the length of one Go call, and with it the
// helpers its wizard uses: sends to the frame, timed notices and log writing. Go stores the host
// pointer, runs the wizard and clears the pointer, so sends outside that span are dropped and
// notices appear without a parent. Log text is converted to Windows form before it is appended.
struct NoticeForm {
    unsigned type;
    const char* text;
    uint32_t timeoutMs;
    const char* countdown;
};

NoticeForm FormOf(Notice notice)
{
    // Static because the returned form holds pointers to these texts; ordinary local arrays would
    // be gone once the function returns.
    static constexpr char wait[] = "Подождите, пожалуйста";
    static constexpr char seconds[] = "\n   %lu сек !";
    switch (notice) {
    case Notice::pauseShort:
        return {plat::MB_ICONINFORMATION, wait, 1000, seconds};
    case Notice::pauseLong:
        return {plat::MB_ICONINFORMATION, wait, 5000, seconds};
    case Notice::calibratorInit:
        return {plat::MB_ICONINFORMATION, "Подождите, пожалуйста, идёт начальная инициализация калибратора", 10000,
                seconds};
    case Notice::portWriteFailure:
        return {plat::MB_ICONSTOP,
                "Ошибка при записи в COM порт !!!\nКалибровку начинать нельзя(бесполезно)\nПерезапустите "
                "программу, если не поможет, то компьютер",
                15000, "\n   выход из калибровки через %lu сек !"};
    case Notice::notConnected:
    default:
        return {plat::MB_ICONSTOP, "Земил не подключен !!!", 15000, "\n   выход через %lu сек !"};
    }
}

// A log grows by a line per reading for years of calibrations; past this it takes no more and
// says so at its end.
constexpr size_t kMaxLogFile = 64u << 20;
constexpr char kLogFullNotice[] = "\nЖурнал достиг предельного размера: дальнейшие строки в него не пишутся.\n";

// The text as a Windows text-mode file holds it.
std::string WindowsText(const std::string& utf8)
{
    std::string crlf;
    // Going byte by byte is fine in UTF-8, where no byte of a multibyte character equals a line
    // feed. Input should use bare line feeds: "a\nb" grows from 3 to 4 bytes, while an existing CR
    // LF would gain a second CR.
    for (char c : utf8) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return plat::ToCp1251(crlf);
}

}  // namespace

int CCalibrationMain::Go(const CPluginHost& host)
{
    // Without a frame window the wizard isn't started. The result is 0 here as well as after a
    // run, so the caller can't tell the two apart.
    if (host.FrameWindow() == 0)
        return 0;
    m_pHost = &host;
    RunWizard();
    m_pHost = nullptr;
    return 0;
}

void CCalibrationMain::SendMessageToFrame(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) const
{
    if (m_pHost)
        m_pHost->ToFrame().Send(message, int(wParam), int(lParam));
}

void CCalibrationMain::ShowNotice(Notice notice) const
{
    const NoticeForm form = FormOf(notice);
    halvorsk::TimedMessageBox(form.type, form.text, "Внимание !!!", form.timeoutMs, plat::IDYES, form.countdown,
                              m_pHost ? m_pHost->FrameWidget() : nullptr);
}

int CCalibrationMain::SaveStrToFileTxt(const std::string& path, const std::string& text)
{
    try {
        // The limit is 64 * 1048576 = 67108864 bytes. An exception from the conversion or the
        // write becomes 0, so a failed log line doesn't break off the calibration.
        return plat::AppendToRegularFile(path, WindowsText(text), kMaxLogFile, WindowsText(kLogFullNotice)) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace calibframe
