// The calibrator's port: opening at 4800 8N1 with 500 ms time-outs, writing a text line between
// emptied queues, and a reader that looks at the port once a read slice. The reader holds the
// port only for a read that does not wait, never while it waits for bytes or hands an answer to
// the GUI thread, so that a write or a closing waits for no more than that read.
#include "CalibratorPort.h"

#include "common/records/TimedMessageBox.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "platform/ui.h"

#include <chrono>
#include <utility>

namespace {

constexpr uint32_t portTimeoutMs = 500;
// How long the reader waits, the port free, between two looks at it (real time: the wire's).
constexpr std::chrono::milliseconds readerSlice{20};
constexpr char errorCaption[] = "Внимание !!!";

}  // namespace

std::string CSerialCommConfig::PortName() const { return plat::Format("COM%d", m_nPortIndex + 1); }

CCalibratorPort::CCalibratorPort(QWidget* boxParent) : m_pBoxParent(boxParent) {}

CCalibratorPort::~CCalibratorPort() { Shutdown(); }

void CCalibratorPort::ShowBox(const std::string& text, const std::string& caption,
                              const char* countdown)
{
    halvorsk::TimedMessageBox(plat::MB_ICONERROR, text, caption, 5000, plat::IDYES, countdown,
                              m_pBoxParent);
}

bool CCalibratorPort::IsOpen()
{
    std::lock_guard lock(m_portLock);
    return m_file.IsOpen();
}

plat::LRESULT CCalibratorPort::OnSerialOpen(plat::HWND treeView)
{
    m_config.m_nPortIndex = calibratorPortIndex;
    if (!OpenFile()) {
        ShowBox(plat::Format("Не удалось открыть порт %s калибратора (порт отсутствует или занят)",
                             m_config.PortName().c_str()),
                "Внимание !!! Unable to open serial communication device",
                "\n\n   до выхода %lu сек !");
        return 1;
    }
    m_hTreeView = treeView;
    {
        std::lock_guard lock(m_stateLock);
        m_bPaused = false;
    }
    m_wake.notify_all();
    if (!m_pSerialReader) {
        m_pSerialReader =
            std::make_unique<plat::Thread>([this] { ReaderLoop(); }, plat::THREAD_PRIORITY_IDLE);
        m_pSerialReader->Start();
    }
    return 0;
}

bool CCalibratorPort::OpenFile()
{
    std::lock_guard lock(m_portLock);
    if (m_file.IsOpen())
        m_file.Close();
    m_strPortName = m_config.PortName();
    if (!m_file.Open(m_strPortName))
        return false;
    plat::DCB dcb;
    m_file.GetCommState(dcb);
    dcb.BaudRate = m_config.m_nBaudRate;
    dcb.fBinary = 1;
    dcb.fParity = 1;
    dcb.fNull = 0;
    const bool hardware = m_config.m_nHandshake == 1;
    dcb.fOutxCtsFlow = dcb.fOutxDsrFlow = dcb.fDsrSensitivity = hardware;
    dcb.fDtrControl = dcb.fRtsControl = hardware ? plat::LINE_HANDSHAKE : plat::LINE_ENABLE;
    dcb.XonLim = 1;
    dcb.XoffLim = uint16_t(m_config.m_nReceiveQueue / 2);
    dcb.fOutX = dcb.fInX = m_config.m_nHandshake == 2;
    dcb.fAbortOnError = 0;
    // The calibrator speaks 4800 8N1 only.
    dcb.ByteSize = 8;
    dcb.Parity = plat::NOPARITY;
    dcb.StopBits = plat::ONESTOPBIT;
    dcb.BaudRate = 4800;
    if (!m_file.SetCommState(dcb)) {
        m_file.Close();
        return false;
    }
    plat::COMMTIMEOUTS timeouts;
    timeouts.ReadIntervalTimeout = plat::MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = portTimeoutMs;
    timeouts.WriteTotalTimeoutConstant = portTimeoutMs;
    m_file.SetCommTimeouts(timeouts);
    m_file.ClearCommError(nullptr, nullptr);
    m_file.Purge(plat::PURGE_RXCLEAR | plat::PURGE_RXABORT | plat::PURGE_TXCLEAR |
                 plat::PURGE_TXABORT);
    return true;
}

void CCalibratorPort::CloseFile()
{
    {
        std::lock_guard lock(m_stateLock);
        m_bPaused = true;
    }
    std::lock_guard lock(m_portLock);
    m_strStarted.clear();
    if (m_file.IsOpen()) {
        m_file.Purge(plat::PURGE_RXCLEAR | plat::PURGE_RXABORT | plat::PURGE_TXCLEAR |
                     plat::PURGE_TXABORT);
        m_file.Close();
    }
}

plat::LRESULT CCalibratorPort::OnSerialClose()
{
    CloseFile();
    return 0;
}

plat::LRESULT CCalibratorPort::OnSerialWrite(const char* text)
{
    if (!m_pSerialReader)
        return 1;
    const std::string line = text ? text : "";
    std::lock_guard lock(m_portLock);
    if (!m_file.IsOpen()) {
        ShowBox(plat::Format("не возможно записать '%s' в COM порт\n\nCOM порт не "
                             "проинициализирован(не открыт для записи) !!!\n",
                             line.c_str()),
                errorCaption, "\n   выход через %lu сек !");
        return 1;
    }
    if (line.size() > maxText)
        return 1;
    plat::COMSTAT stat;
    m_file.ClearCommError(nullptr, &stat);
    m_strStarted.clear();  // the answer to an earlier command is not wanted any more
    if (stat.cbInQue)
        m_file.Purge(plat::PURGE_RXCLEAR | plat::PURGE_RXABORT);
    if (stat.cbOutQue)
        m_file.Purge(plat::PURGE_TXCLEAR | plat::PURGE_TXABORT);
    const std::string bytes = line + "\r\n";
    m_file.Write(bytes.data(), bytes.size());
    return 0;
}

void CCalibratorPort::ReaderLoop()
{
    for (;;) {
        {
            std::unique_lock lock(m_stateLock);
            m_wake.wait(lock, [this] { return m_bStop || !m_bPaused; });
            if (m_bStop)
                return;
            m_wake.wait_for(lock, readerSlice, [this] { return m_bStop || m_bPaused; });
            if (m_bStop)
                return;
            if (m_bPaused)
                continue;
        }
        const std::string answer = ReadAnswer();
        if (!answer.empty())
            Deliver(answer);
    }
}

// What came since the last look, without waiting: a whole answer once its 13 bytes are there,
// else nothing. A started answer whose rest does not come within the port's time-out, or that
// a line error broke, is dropped.
std::string CCalibratorPort::ReadAnswer()
{
    std::lock_guard lock(m_portLock);
    if (!m_file.IsOpen())
        return {};
    char buffer[replySize];
    const int count = m_file.Read(buffer, replySize - m_strStarted.size(), 0);
    const int64_t now = plat::RealMilliseconds();
    if (count < 0) {
        m_strStarted.clear();
        return {};
    }
    if (count > 0 && m_strStarted.empty())
        m_nStartedAt = now;
    m_strStarted.append(buffer, size_t(count));
    if (m_strStarted.size() >= replySize)
        return std::exchange(m_strStarted, {});
    if (!m_strStarted.empty() && now - m_nStartedAt > int64_t(portTimeoutMs))
        m_strStarted.clear();
    return {};
}

void CCalibratorPort::Deliver(const std::string& answer)
{
    const plat::HWND tree = m_hTreeView;
    if (!tree)
        return;
    if (answer[0] == '\b')
        plat::SendMessage(tree, UM_CALIBRATOR_BACKSPACE, 0, 0);
    else
        plat::SendMessage(tree, UM_CALIBRATOR_LINE, 0, reinterpret_cast<plat::LPARAM>(answer.c_str()));
}

void CCalibratorPort::Shutdown()
{
    CloseFile();
    if (!m_pSerialReader)
        return;
    {
        std::lock_guard lock(m_stateLock);
        m_bStop = true;
    }
    m_wake.notify_all();
    // The reader may be sending to this thread: keep serving until it has ended.
    const int64_t until = plat::RealMilliseconds() + 2000;
    plat::Event& ended = m_pSerialReader->Finished();
    while (!ended.IsSignaled() && plat::RealMilliseconds() < until)
        plat::SleepWithMessages(5);
    if (ended.IsSignaled())
        m_pSerialReader.reset();
    else
        (void)m_pSerialReader.release();  // stuck in the port: left to the process's end
}
