// The base of the second line's check pages: the cells in edits 1000 + i, the Start/Stop button
// 1179 and the busy indicator 1180, the page timer and the shape of a tick, the frame box kept
// 7 px inside the page, the main frame taken from the sheet at every activation, what is
// switched off when the page stops or closes, and the protocol header read through the page's
// view of the protocol. A page passes its timer rule, bad-reading limit and instruments as data
// and fills in its own steps.
#pragma once

#include "CPP.h"
#include "CheckCells.h"
#include "CheckPageKit.h"
#include "PageContext.h"
#include "PageTimerRule.h"
#include "SecondLineHeader.h"

#include <string>
#include <vector>

namespace graph {
class CGraphWnd;
}
namespace halvorsk {
struct tagSetup;
}

struct CPageProvRule {
    CPageTimerRule timer = CPageTimerRule::MeasureTime(2, 0.5);
    // Readings without a value in a row before the page gives up.
    int nBadReadingLimit = 10;
    // What the page switches off when it stops or closes.
    std::vector<plat::UINT> instruments;
    // The Start/Stop button, where a dialog has it elsewhere than at 1179.
    int nStartStopId = 1179;
};

class CPageProv : public CPP, public CCheckCells, protected CCheckPageKit {
public:
    enum : int { IDC_FRAME = 991, IDC_FIRST_CELL = 1000, IDC_START_STOP = 1179, IDC_SPIN = 1180 };

    // The records of `host` (never null).
    CPageProv(plat::UINT templateId, int nCells, CPageProvRule rule, int capacity, CHostConnection* host);
    ~CPageProv() override;

    plat::BOOL OnSetActive() override;
    void OnStartStop();

    // For the dispatcher and the tests.
    bool IsRunning() const { return m_bRunning != 0; }
    using CCheckPageKit::m_pFrame;
    using CCheckPageKit::m_nPoint;
    using CCheckPageKit::m_nTimerId;

    // The protocol's view the page reads its header from (none: the header reads empty).
    void Attach(const CPageContext& context) { m_pView = &context.protocol; }

protected:
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnDestroy() override;
    void resizeEvent(QResizeEvent* e) override;

    // The page's own steps.
    virtual void OnFirstActivation() {}
    // The checks at Start; false stops the page again (the page has told the user).
    virtual bool CheckPreconditions() { return true; }
    // The measuring state reset at Start, before the timer.
    virtual void ResetRun() {}
    // The instruments switched on and set, in the page's order.
    virtual void SwitchOnInstruments() {}
    // The page's flags cleared and its indicators restored at Stop.
    virtual void OnStopRun() {}
    // The work of a tick (m_bBusy is set; every path clears it or stops the run).
    virtual void OnTick() { m_bBusy = 0; }

    // What the page reads of the protocol besides its cells, and the header's readers on it.
    const CPageProtocolView& ProtocolView() const { return *m_pView; }
    CSecondLineHeader Header() const { return CSecondLineHeader(*m_pView); }
    // The measurement time of the meter at that element of the set-up's list, ms.
    double MeterTimeMs(int meter);
    // The LF multimeter's voltage: the request `code`, a wait of `seconds`, then the reading the
    // host stored for the request. False when the run was stopped meanwhile.
    bool ReadLfVoltageSettled(int code, double seconds, double& volts);
    // The same request (CMD_READ_U with `code`) and wait for any meter; its reading is then in
    // the records.
    bool RequestReadingSettled(plat::UINT meter, double seconds, int code = 0);

    // A reading without a value counted; true once the page's limit is reached.
    bool BadReading() { return ++m_nBadReadings >= m_rule.nBadReadingLimit; }
    // A response graph laid hidden over its placeholder: the state marker at 0.7, the units of
    // frequency across and of voltage up, the value axis 0..1.
    void PlaceResponseGraph(graph::CGraphWnd& graph, plat::UINT placeholder);
    void GoodReading() { m_nBadReadings = 0; }

    CPageProvRule m_rule;
    halvorsk::tagSetup* m_pSetup;

private:
    void StartRun();
    void StopRun();

    bool m_bActivated = false;
    int m_nBadReadings = 0;
    const CPageProtocolView* m_pView;
};
