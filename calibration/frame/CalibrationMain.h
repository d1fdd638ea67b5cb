// The base of every calibration and self-test plug-in's main class: Go keeps the host and runs
// the plug-in's wizard, instrument messages go to the host frame (nothing without one), text
// lines are appended to log files, and the timed notices of the family are shown.
#pragma once

#include "PluginHost.h"

#include <string>

namespace calibframe {

// The timed notices that need no answer; each closes itself pressing "Да".
enum class Notice {
    pauseShort,         // "Подождите, пожалуйста", 1 s
    pauseLong,          // the same, 5 s
    calibratorInit,     // the calibrator's initialisation, 10 s
    portWriteFailure,   // the calibrator's port cannot be written, 15 s
    notConnected,       // no instrument, 15 s
};

class CCalibrationMain {
public:
    virtual ~CCalibrationMain() = default;

    // Runs the wizard to its end with the host frame; without a frame window nothing. 0.
    int Go(const CPluginHost& host);

    // Appends text (UTF-8, "\n" line ends) to the text file as the system writes one: code page
    // 1251 with CR LF, at its end, what it holds left untouched. 1 written, 0 otherwise (a
    // missing folder among them, and a file at its bound, which then ends with a line saying so).
    static int SaveStrToFileTxt(const std::string& path, const std::string& text);

protected:
    virtual void RunWizard() = 0;

    // Sends the message to the host frame and drops its result; nothing without a host.
    void SendMessageToFrame(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) const;
    void ShowNotice(Notice notice) const;

    const CPluginHost& Host() const { return *m_pHost; }

private:
    const CPluginHost* m_pHost = nullptr;
};

}  // namespace calibframe
