// The one skeleton of every check page of every program: the cells shown in edits, the
// Start/Stop button with the run's start and stop in the order the page's flow gives, the Back,
// Next and Record buttons of a page that steps through points, the page timer with its busy
// indicator and the shape of a tick, what a meter without a reading leads to, what is switched
// off when the page stops or closes, the frame box kept 7 px inside the page, the main frame
// taken from the sheet at every activation and the protocol's header read through the view the
// sheet hands the page. A page passes its ids, flow, timer and instruments as data (its rule)
// and fills in its own steps. Help requests go to the sheet as every CPP's do.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "CheckPageIds.h"
#include "CheckPageKit.h"
#include "HeaderReader.h"
#include "MeasureWorker.h"
#include "NoValueCount.h"
#include "PageContext.h"
#include "PageControls.h"
#include "PageTimerRule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CPageProtocolView;
namespace graph {
class CGraphWnd;
}
namespace halvorsk {
struct tagSetup;
}

// How a page starts and stops its run: the two lines' orders.
struct CPageFlow {
    enum class Start {
        // The fields saved, the results reset and "Стоп" shown before ValidateStart; a refusal
        // stops the page; after the start wait the point buttons, the set-up controls and the
        // current point are laid out.
        saveResetValidate,
        // ValidateStart first: a refusal leaves the page as it was; then "Стоп", the misses'
        // count and the results reset, and the cells shown again after the switching on.
        validateFirst,
    };
    enum class Stop {
        // The timer killed first, then the page's own stop, the point back to 0, the
        // instruments off, the measured value cleared and the buttons laid out again.
        timerFirst,
        // Busy through the page's own stop and the switching off, the timer killed last.
        busyThroughSwitchOff,
    };

    Start start = Start::saveResetValidate;
    Stop stop = Stop::timerFirst;
    // A tick works only while the page runs (otherwise the timer's id alone decides).
    bool bTickNeedsRunning = false;

    static CPageFlow FirstLine() { return {}; }
    static CPageFlow SecondLine() { return {Start::validateFirst, Stop::busyThroughSwitchOff, true}; }
};

// The start refused while the page has no working frequency: the message names the cell or
// field it is entered in, then the page goes back to its stopped look (nothing was switched on)
// or stops, and the field takes the focus.
struct CFrequencyRefusal {
    enum class Undo { stoppedLook, fullStop };
    // What follows "в графе " in the message.
    const char* column = "";
    Undo undo = Undo::fullStop;
    // The control that takes the focus (0: the edit of cell 0).
    int nFocus = 0;
};

// A page's data. The defaults are the first line's pages; CPageProv gives the second line's.
struct CCheckPageRule {
    CCheckPageIds ids;
    CPageFlow flow;
    CPageTimerRule timer = CPageTimerRule::MeasureTime(2, 0.5);
    CCheckPageKit::SpinWrap spinWrap = CCheckPageKit::SpinWrap::pastFour;
    // The start waits this many measurement times of a meter before the ticks work (0: none).
    double dStartWaitTimes = 2.0;
    // The meter whose measurement time the start waits (-1: the timer's).
    int nStartWaitMeter = -1;
    // Cell 0 is the receiving frequency in kHz, taken from this field of the header while it
    // still holds "T1" (none: cell 0 is no frequency).
    std::optional<CHeaderField> headerFrequency;
    // A frequency changed by more than this (Hz) resets the results.
    double dFrequencyTolerance = 0.0001;
    // Cell 0 is a frequency the page reads again when its edit is left, also without a header
    // cell; and brought into the HF band the pages work in (the generator's band less 12 kHz
    // below and 30 kHz above).
    bool bFrequencyEdit = false;
    bool bClampFrequency = false;
    // The HF band the pages work in keeps those margins (false: the generator's band itself).
    bool bWorkingMargins = true;
    CFrequencyRefusal refusal;
    // What the page switches off when it stops or closes, and what it switches off after
    // them when it closes only.
    std::vector<plat::UINT> instruments;
    std::vector<plat::UINT> closingInstruments;
    // Instruments the page works with beyond those lists: the skeleton never switches them off.
    std::vector<plat::UINT> extraInstruments;
    // Instruments of those lists that the page never works with: it only switches them off, as
    // a precaution.
    std::vector<plat::UINT> switchedOffOnly;
    // The set-up controls enabled only while the page is stopped.
    std::vector<int> setupControls;
    // What a meter without a reading leads to.
    CNoValueRule noValue;
    // The cells shown in edits from the first cell's on (-1: all); the others live in the
    // protocol only.
    int nShownCells = -1;
};

class CCheckPage : public CPP, public CCheckCells, protected CCheckPageKit {
public:
    // The records of `host` (never null).
    CCheckPage(plat::UINT templateId, int nCells, CCheckPageRule rule, int capacity, CHostConnection* host);
    ~CCheckPage() override;

    // The protocol's view the page reads (none: every cell of it reads empty).
    void Attach(const CPageContext& context);

    plat::BOOL OnSetActive() override;
    void OnStartStop();
    void OnBack();
    void OnNext();
    // The Record button: the current point with the page's value.
    void OnRecord();
    // Cell 0 read again as the frequency; a change resets the other cells.
    virtual void OnKillFocusFrequency();

    // The cells show only what the page measured: from the first activation on, nothing can be
    // typed into them.
    void SetCellsReadOnly() { m_bCellsReadOnly = true; }

    // For the dispatcher and the tests.
    bool IsRunning() const { return m_bRunning != 0; }
    // The instrument messages of everything the page works with (its connection scheme shows
    // these).
    std::vector<plat::UINT> Instruments() const;

    // A page that measures on a worker thread: its body (0 at once unless the page has one),
    // run below normal priority. Start: 0 when it runs, -1 when it could not start. Stop: 1
    // when none ran, else 0 once it has ended, the sends of the body served meanwhile. The page
    // disables its sheet's buttons while the body runs and stops it when it closes.
    virtual int Measure() { return 0; }
    int StartMeasureThread();
    int StopMeasureThread();
    bool IsMeasureThreadRunning() const { return m_measureWorker.IsStarted(); }
    // The body's test between its steps, and its wait, ended early by a stop (false then).
    bool StopMeasureRequested() const { return m_measureWorker.StopRequested(); }
    bool WaitMeasure(int ms) { return m_measureWorker.Wait(ms); }
    // To the host's control window, which runs instrument commands while the remote mode is
    // on; nothing is sent when the host has none.
    plat::LRESULT SendToControlWindow(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
    // The sheet's OK, Cancel and Help, and its closing, while the body runs (nothing on a sheet
    // without them).
    void EnableSheetButtons(bool enable);
    using CCheckPageKit::m_nPoint;
    using CCheckPageKit::m_nTimerId;
    using CCheckPageKit::m_pFrame;

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnDestroy() override;
    void resizeEvent(QResizeEvent* e) override;
    // While the page runs, Enter is the page's own: in an edit it sends the edit's value where
    // the page sends one (OnEnterWhileRunning), elsewhere it does nothing; the sheet's OK never
    // sees it.
    void keyPressEvent(QKeyEvent* e) override;

    // The page's own steps.
    // The first activation's set-up: indicators, graphs, colours, cached controls.
    virtual void OnFirstActivation() {}
    // The inputs checked at Start; false stops the page again (the page has told the user).
    virtual bool ValidateStart() { return true; }
    // The results' and the measuring state's reset at Start.
    virtual void ResetResults() {}
    // The run's state before the timer starts, and the instruments switched on and set after.
    virtual void PrepareRun() {}
    virtual void SwitchOnInstruments() {}
    // After the start wait, before the ticks work.
    virtual void AfterStartWait() {}
    // The page's flags cleared and its indicators restored at Stop.
    virtual void OnStopRun() {}
    // The work of a tick (m_bBusy is set; every path clears it or stops the run).
    virtual void OnTick() { m_bBusy = 0; }
    // The stepping state reset by Back.
    virtual void OnBackReset() {}
    // Enter in the edit `editId` while the page runs: a page whose control sends that edit's
    // value sends it here.
    virtual void OnEnterWhileRunning(int editId) {}
    // The display of the current point.
    virtual void SetCurrentPoint(int point);
    // A result handed over: the page writes `value` into the cells of `point`; the skeleton
    // shows the cells. Every result a page records goes through here.
    virtual void Record(int point, double value);

    // The binary inputs as the host's scan has them 0.1 s on; false when a stop came meanwhile.
    bool ReadInputs(uint32_t& inputs);
    // A meter's reading over its measurement time; false when a stop came meanwhile or the
    // meter has no reading (negative): m_noValueThen then says what the page's rule makes of it.
    bool TakeReading(plat::UINT meter, long measureTimeCode, double& value);
    // The measurement time of the meter at that element of the set-up's list, ms.
    double MeterTimeMs(int meter);
    // The LF multimeter's voltage: the request `code`, a wait of `seconds`, then the reading the
    // host stored for the request. False when the run was stopped meanwhile.
    bool ReadLfVoltageSettled(int code, double seconds, double& volts);
    // The same request (CMD_READ_U with `code`) and wait for any meter; its reading is then in
    // the records. False too when the run stopped for a meter that gives no reading.
    bool RequestReadingSettled(plat::UINT meter, double seconds, int code = 0);
    // A reading without a value counted; true once the rule's misses are reached (the count
    // then starts again).
    bool BadReading() { return m_noValue.Miss() != CNoValueRule::Then::retry; }
    void GoodReading() { m_noValue.Hit(); }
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
    // Whether the start may go on with `hertz` as its working frequency; without one (0) the
    // start is refused as the rule's refusal says.
    bool AcceptStartFrequency(double hertz);
    // What the first leaving of the frequency cell makes of a frequency taken from the header:
    // the one the cells were saved with, or a new one, which clears the results.
    enum class TakenFrequency { saved, changed };
    // A protocol whose cell 0 was never written ("T1") takes the header's frequency there, in
    // kHz; whether it did.
    bool TakeHeaderFrequency(CHeaderField field, TakenFrequency taken = TakenFrequency::saved);
    // What the page reads of the protocol besides its cells, and the header's values in it.
    const CPageProtocolView& ProtocolView() const { return *m_pView; }
    CHeaderReader HeaderReader() const { return CHeaderReader(*m_pView); }
    // The header field's channel frequency plus `offsetHz` in `hz`; false, once the user is told
    // why, when it is none.
    bool HeaderChannel(CHeaderField field, double& hz, double offsetHz = 0.0);
    // A response graph laid hidden over its placeholder: the state marker at 0.7, the units of
    // frequency across and of voltage up, the value axis 0..1.
    void PlaceResponseGraph(graph::CGraphWnd& graph, plat::UINT placeholder);
    // The edit of cell i.
    QWidget* CellEdit(int i) const { return GetDlgItem(m_rule.ids.Cell(i)); }
    void ShowMessage(const std::string& text);

    CCheckPageRule m_rule;
    std::string m_strMeasured;
    halvorsk::tagSetup* m_pSetup;
    double m_dFreq = 24000.0;  // Hz, pages whose cell 0 is the receiving frequency
    double m_dValue = 0.0;     // the value the Record button records
    CNoValueCount m_noValue;
    CNoValueRule::Then m_noValueThen = CNoValueRule::Then::retry;

private:
    void StartRun();
    bool SaveResetAndValidate();
    bool ValidateAndReset();
    void StopRun();
    void StopTimerFirst();
    void StopBusyThroughSwitchOff();
    // The point buttons, the set-up controls and the current point after a start or stop.
    void CommonEnd();
    void SwitchOffInstruments();
    // A meter that gives no reading in a row well past the misses the page's rule takes (the
    // device off its sockets, a lead off) stops the run as Stop does, and the box says why;
    // whether it stopped. HF and LF multimeters and the selective voltmeter are counted.
    bool StopsWithoutReading(plat::UINT meter);
    void LockCells();

    bool m_bActivated = false;
    bool m_bCellsReadOnly = false;
    double m_dFrequencyBeforeSave = 0.0;  // cell 0 in Hz before the last save of the fields
    const CHostConnection* m_pHost;
    const CPageProtocolView* m_pView;
    CMeasureWorker m_measureWorker;
    int m_nNoReadings = 0;  // the meters' readings without a value in a row
};
