// The external voltage calibrator's COM port as the host owns it for the calibration plug-in:
// the open, write and close requests the frame answers, and the reader thread that hands each
// answer of the calibrator to the mode tree.
#pragma once

#include "ZemilMessages.h"
#include "platform/serial.h"
#include "platform/thread.h"
#include "platform/window.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class QWidget;

// The reader's messages to the mode tree: an answer (lParam: its text), and an answer that
// starts with a backspace.
constexpr plat::UINT UM_CALIBRATOR_LINE = 1224;
constexpr plat::UINT UM_CALIBRATOR_BACKSPACE = 1225;

// The port's configuration; the host's opening forces 4800 baud 8N1 whatever it says.
struct CSerialCommConfig {
    int m_nPortIndex = 0;  // COM<index + 1>
    uint32_t m_nBaudRate = 4800;
    uint8_t m_nDataBits = 8;
    uint8_t m_nParity = plat::NOPARITY;
    uint8_t m_nStopBits = plat::ONESTOPBIT;
    int m_nHandshake = 0;  // 0 none, 1 hardware, 2 XON/XOFF
    uint32_t m_nReceiveQueue = 4096;
    uint32_t m_nTransmitQueue = 4096;

    std::string PortName() const;
};

class CCalibratorPort {
public:
    static constexpr int calibratorPortIndex = 6;  // COM7
    static constexpr size_t replySize = 13;
    static constexpr size_t maxText = 1022;        // with CR LF, the 1024-byte write buffer

    // `boxParent` is the parent of the boxes the requests show (the main frame).
    explicit CCalibratorPort(QWidget* boxParent = nullptr);
    ~CCalibratorPort();
    CCalibratorPort(const CCalibratorPort&) = delete;
    CCalibratorPort& operator=(const CCalibratorPort&) = delete;

    // UM_SERIAL_OPEN: opens COM7 and starts (or lets go on) the reader, whose answers go to
    // `treeView` (none: the answers are read and dropped). 0 when open, 1 on failure.
    plat::LRESULT OnSerialOpen(plat::HWND treeView);
    // UM_SERIAL_CLOSE: the reader pauses, the port closes. 0.
    plat::LRESULT OnSerialClose();
    // UM_SERIAL_WRITE: the text and CR LF, after the queues were emptied. 0 when written.
    plat::LRESULT OnSerialWrite(const char* text);
    // The frame closes: the port closes and the reader ends (waiting at most 2000 ms while
    // the GUI thread keeps serving the reader's sends).
    void Shutdown();

    bool IsOpen();

    CSerialCommConfig m_config;

private:
    bool OpenFile();
    void CloseFile();
    void ReaderLoop();
    std::string ReadAnswer();
    void Deliver(const std::string& answer);
    void ShowBox(const std::string& text, const std::string& caption, const char* countdown);

    QWidget* m_pBoxParent;
    std::mutex m_portLock;  // the port and the started answer, between the handlers and the reader
    plat::SerialPort m_file;
    std::string m_strStarted;  // the bytes of an answer whose rest has not come yet
    int64_t m_nStartedAt = 0;  // real milliseconds of its first bytes
    std::string m_strPortName;

    std::mutex m_stateLock;
    std::condition_variable m_wake;
    bool m_bPaused = true;
    bool m_bStop = false;
    std::atomic<plat::HWND> m_hTreeView{0};
    std::unique_ptr<plat::Thread> m_pSerialReader;
};
