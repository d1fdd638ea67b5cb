// The millisecond timer window: series of runs from a start event (a binary input, or one of
// the contact outputs the window switches) to a stop event on a binary input, the running
// time and the last result on the indicator, the minimum, mean and maximum of the series and
// its table.
#pragma once

#include "Contact.h"
#include "InstrumentWnd.h"

#include <QString>

namespace corvinel {

class CMSec : public instr::CInstrumentWnd {
public:
    // The spin lets a series have this many runs, and every one of them is kept.
    static constexpr int kMaxRuns = 100;

    CMSec(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
          instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    explicit CMSec(QWidget* parent);

    int Create() override;
    int OffPribor() override;
    void CopyIn(const instr::HostHandOver& host) override;
    void CopyBack() override;
    bool IsAnyPartOn() const override;
    void EnablePribors() override;
    // UM_STOPWATCH_UPDATE and UM_INSTR_REFRESH; always 0.
    plat::LRESULT OnMSec(plat::WPARAM code, plat::LPARAM value);
    plat::LRESULT OnMSec_(plat::WPARAM code, plat::LPARAM value) { return OnMSec(code, value); }
    // UM_CONTACT_ONOFF from a contact indicator.
    plat::LRESULT OnOnOffKontakt(plat::WPARAM code, plat::LPARAM number);

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

    int m_bStarted = 0;    // set by the owner when the instrument reports the start
    int m_nTimeCount = 0;  // set by the owner to the instrument's count at the stop
    int m_bOn = 0;         // the frame's CMD_ON / CMD_OFF
    double m_dPause = 0.1;  // s between runs
    int m_nStarts = 1;      // runs in a series, 1..100
    int m_nStopBy = 0;      // stop input D1..D8 as 0..7
    int m_nStartBy = 0;     // start input D1..D8 (mode 0) or contact output K1, K2 (mode 1)
    int m_nMode = 0;        // 0 input - input, 1 contact output - input
    double m_dWaitTime = 10.0;  // longest time a run may take, s
    // Passed through to the request record unchanged.
    int m_nAux4 = 0;
    int m_nAux5 = 0;
    int m_nAux8 = 0;
    int m_nAux9 = 0;
    int m_nContactStart = 0;
    int m_nContactStop = 0;
    // For a start by the HF generator: frequencies (Hz) and level (V), passed through.
    double m_dGenFreq = 0;
    double m_dGenFreq2 = 0;
    double m_dGenLevel = 0;
    QString m_sCount;
    QString m_sRunning;
    QString m_sTAve;
    QString m_sTMax;
    QString m_sTMin;
    contact::CContact m_ContactStart;  // number 17, over placeholder 1050
    contact::CContact m_ContactStop;   // number 18, over placeholder 1051
    instr::CScreenUR* m_pScreenTime = nullptr;  // control 1004

    int64_t m_nStartClock = 0;    // ms, the start of the run
    int64_t m_nProcessClock = 0;  // ms, when the process was first seen started
    unsigned m_nCounter = 0;
    plat::UINT_PTR m_nTimer = 0;
    double m_dTime = 0;
    int m_bMeasuring = 0;
    int m_bProcessSeen = 0;
    int m_bPausing = 0;  // the pause before the next run of the series is running
    int m_nRun = 0;      // run of the series, 1..kMaxRuns; 0 when no series runs
    double m_dResults[kMaxRuns] = {};  // -1.0 = empty

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnContextMenu(QWidget* pWnd, plat::CPoint point) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnDeltaPos(int id, int delta) override;
    plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) override { return OnMSec(code, value); }
    void AfterCreate() override;

private:
    // The settings between the instrument record and the window, in either direction.
    void MoveSettings(bool intoWindow);
    void OnStart();
    void OnStop_();
    void OnReset();
    void OnTable();
    void OnCloseupRegimStartStop();
    void SetMessageStateK();
    void SetButtonState(int idle);
    void FillRequest();
    void OnMeasureTick();
    void OnPauseEnd();
    void OnResult(int count);
    void ShowTime();
    void StopMeasuring();
    void RelaysOff();
};

}  // namespace corvinel
