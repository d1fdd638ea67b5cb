// The skeleton of the first line's check pages: the cells shown in the edits, the Start/Stop,
// Back, Next and Record buttons, the page timer with its busy indicator and the shape of a
// tick, the receiving frequency taken from the protocol header, what is switched off when the
// page stops or closes, and the frame box kept 7 px inside the page. A page passes its
// controls' ids, timer rule and instruments as data and fills in its own steps.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "CheckPageKit.h"
#include "NoValueCount.h"
#include "PageContext.h"
#include "PageProtocolView.h"
#include "PageTimerRule.h"

#include <string>
#include <vector>

namespace halvorsk {
struct tagSetup;
}

// The ids of the controls every page has.
struct CFirstLinePageIds {
    int nFrame = 991;
    int nStartStop = 1059;
    int nBack = 1057;
    int nNext = 1056;
    int nRecord = 1058;
    int nSpin = 1060;
    int nMeasured = 1112;
    int nHint = 1065;
    int nFirstCell = 998;

    // The Dastrel program's dialogs.
    static CFirstLinePageIds Dastrel() { return {991, 1169, 1167, 1166, 1168, 1170, 1176, 1190, 1000}; }
};

struct CFirstLinePageRule {
    CFirstLinePageIds ids;
    CPageTimerRule timer = CPageTimerRule::MeasureTime(2, 0.5);
    // The start waits this many measurement times of the timer's meter before the ticks work.
    double dStartWaitTimes = 2.0;
    // The meter whose measurement time the start waits (-1: the timer's).
    int nStartWaitMeter = -1;
    CCheckPageKit::SpinWrap spinWrap = CCheckPageKit::SpinWrap::pastFour;
    // Cell 0 is the receiving frequency in kHz, taken from this cell of the header (array 0)
    // while it still holds "T1" (-1: cell 0 is no frequency); the header's unit to kHz.
    int nHeaderFrequencyCell = -1;
    double dHeaderToKHz = 1.0;
    // A frequency changed by more than this (Hz) resets the results.
    double dFrequencyTolerance = 0.0001;
    // Cell 0 is a frequency the page reads again when its edit is left, also without a header
    // cell; and brought into the HF band the pages work in (the generator's band less 12 kHz
    // below and 30 kHz above).
    bool bFrequencyEdit = false;
    bool bClampFrequency = false;
    // What the page switches off when it stops or closes, and what it switches off after
    // them when it closes only.
    std::vector<plat::UINT> instruments;
    std::vector<plat::UINT> closingInstruments;
    // The set-up controls enabled only while the page is stopped.
    std::vector<int> setupControls;
    // What a meter without a reading leads to.
    CNoValueRule noValue;
    // The cells shown in edits from the first cell's on (-1: all); the others live in the
    // protocol only.
    int nShownCells = -1;
};

class CFirstLinePage : public CPP, public CCheckCells, protected CCheckPageKit {
public:
    // The records of `host` (never null).
    CFirstLinePage(plat::UINT templateId, int nCells, CFirstLinePageRule rule, int capacity,
                   CHostConnection* host);
    ~CFirstLinePage() override;

    // The protocol's view the page reads its header from (none: the header reads empty).
    void Attach(const CPageContext& context) { m_pView = &context.protocol; }

    plat::BOOL OnSetActive() override;
    void OnStartStop();
    void OnBack();
    void OnNext();
    virtual void OnRecord();
    // Cell 0 read again as the frequency; a change resets the other cells.
    virtual void OnKillFocusFrequency();

    // For the dispatcher and the tests.
    bool IsRunning() const { return m_bRunning != 0; }
    using CCheckPageKit::m_nPoint;

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnDestroy() override;
    void resizeEvent(QResizeEvent* e) override;

    // The page's own steps.
    // The first activation's set-up: indicators, graphs, colours, cached controls.
    virtual void OnFirstActivation() {}
    // The results' reset at Start: "не изм." into cells 1 .. m_nCells - 1 by default.
    virtual void ResetResults();
    // The inputs checked at Start; false stops the page again (the page has told the user).
    virtual bool ValidateStart() { return true; }
    // The run's state before the timer starts, and the instruments switched on and set after.
    virtual void PrepareRun() {}
    virtual void SwitchOnInstruments() {}
    // After the start wait, before the ticks work.
    virtual void AfterStartWait() {}
    // The page's flags cleared and its indicators restored at Stop.
    virtual void OnStopRun() {}
    // The work of a tick (m_bBusy is set; every path clears it).
    virtual void OnTick() { m_bBusy = 0; }
    // The stepping state reset by Back.
    virtual void OnBackReset() {}
    // The display of the current point.
    virtual void SetCurrentPoint(int point);

    // The binary inputs read (0.1 s); false when a stop came meanwhile.
    bool ReadInputs(uint32_t& inputs);
    // A meter's reading over its measurement time; false when a stop came meanwhile or the
    // meter has no reading (negative): m_noValueThen then says what the page's rule makes of it.
    bool TakeReading(plat::UINT meter, long measureTimeCode, double& value);
    // The Back, Next and Record buttons for the point; Next is disabled past `lastPoint`.
    void SetPointButtons(int point, int lastPoint);
    // The hint box: empty at point 0, else the string `hintString` with the string
    // `hintString` + point put in for its "%s".
    void ShowPointHint(unsigned hintString, int point);
    // The HF band the pages sweep in: the generator's band less 12 kHz below and 30 kHz above.
    double WorkingMin() const;
    double WorkingMax() const;
    // Whether a sweep's frequency left that band; the user is told so first.
    bool LeftWorkingRange(double hertz);
    // The number in a cell of the protocol's header, times the rule's unit to kHz.
    double HeaderKHz(int cell) const;
    // The edit of cell i.
    QWidget* CellEdit(int i) const { return GetDlgItem(m_rule.ids.nFirstCell + i); }
    void ShowMessage(const std::string& text);
    // The cells' edit control, for the page's template.
    static QWidget* NewCellEdit(QWidget* parent);

    CFirstLinePageRule m_rule;
    std::string m_strMeasured;
    halvorsk::tagSetup* m_pSetup;
    double m_dFreq = 24000.0;  // Hz, pages whose cell 0 is the receiving frequency
    CNoValueCount m_noValue;
    CNoValueRule::Then m_noValueThen = CNoValueRule::Then::retry;

private:
    void StartRun();
    void StopRun();
    void CommonEnd();
    void TakeHeaderFrequency();

    bool m_bActivated = false;
    double m_dFrequencyBeforeSave = 0.0;  // cell 0 in Hz before the last save of the fields
    const CPageProtocolView* m_pView;
};
