// What a check page of either line does around its own measurement: it talks to the
// instrument through the main frame, waits on the system clock with the busy flag looked at
// after every wait, runs its page timer with the turning busy indicator, takes one automatic
// range step of a meter, switches its instruments off, and lays its contact indicators and
// graphs over their placeholder controls. A page keeps one kit and passes its own data.
#pragma once

#include "CommandValue.h"
#include "PageRecords.h"
#include "platform/window.h"

#include <initializer_list>

class CHostConnection;
class QWidget;
namespace contact {
class CContact;
}
namespace graph {
class CGraphWnd;
}
namespace plat {
class CDialog;
class CPropertySheet;
}

class CCheckPageKit {
public:
    // How the busy indicator's counter goes round: set back to 0 once it exceeds 4 (so "|"
    // shows on two ticks in a row), or plainly modulo 4.
    enum class SpinWrap { pastFour, modFour };
    static constexpr plat::UINT_PTR kPageTimer = 1;

    CCheckPageKit(plat::CDialog& page, CHostConnection& host, SpinWrap wrap = SpinWrap::pastFour);

    // The main frame the page works with: the window its sheet was made on (the check's sheet
    // is made on the main frame, a test's sheet on its recording frame); none without one.
    void TakeFrameOfSheet(const plat::CPropertySheet* sheet);

    // The instrument message to the main frame, synchronously; nothing while the page knows no
    // frame. Levels travel in thousandths of a volt, frequencies in hundredths of a hertz.
    void SendMessageToFrame(plat::UINT message, int code, int value);
    void SendMessageToFrame(plat::UINT message, int code, Volts level);
    void SendMessageToFrame(plat::UINT message, int code, Hertz frequency);
    // A request record's address (the selective voltmeter's and the stop-watch's CMD_ON).
    void SendMessageToFrame(plat::UINT message, int code, const void* record);

    // Waits with the page's messages flowing (a click on "Стоп" may clear the busy flag
    // meanwhile); whether the tick may go on.
    bool WaitStillBusy(double seconds);

    // The page timer (id 1) with its period in milliseconds of system time; false when it
    // cannot be made. The busy indicator starts again at "|".
    bool StartPageTimer(unsigned periodMs);
    void KillPageTimer();
    // Whether the tick is the page timer's; it then turns the busy indicator in `staticId`.
    bool TurnSpinner(plat::UINT_PTR eventId, int staticId);

    // One automatic range step of `meter` for the reading (a current for CMD_READ_I, else a
    // voltage): when the range moves, the new range is set and the meter settles (2 s unless
    // the page says otherwise); true then (the reading is not to be used).
    bool AutoRange(plat::UINT meter, double value, int code, double settleSeconds = 2.0);

    // CMD_OFF to each instrument: meters and generators with CMD_OFF (every part), the relays
    // with 0.
    void SwitchOff(std::initializer_list<plat::UINT> instruments);

    // The indicator or graph made a child of the page (id 0), shown, and moved onto the
    // placeholder `id`; FALSE when the page has no such control (it stays where it was made).
    plat::BOOL CreateContactOverControl(contact::CContact* contact, plat::UINT id);
    plat::BOOL CreateGraphOverControl(graph::CGraphWnd* graph, plat::UINT id);
    // The same, the graph hidden until the page shows it.
    plat::BOOL CreateHiddenGraphOverControl(graph::CGraphWnd* graph, plat::UINT id);

    // The page's picture for the instrument's model, bitmap `firstBitmap` + tagSetup.m_bNewHF25
    // (the newer model's own bitmap where `newerBitmap` is not 0), scaled into the picture static
    // `id` with its proportions kept; FALSE when the page has no such static or no module has the
    // bitmap.
    plat::BOOL ShowModelPicture(plat::UINT id, unsigned firstBitmap, unsigned newerBitmap = 0);
    // A picture static, for the pages' templates.
    static QWidget* NewPictureStatic(QWidget* parent);

    CPageRecords& Records() { return m_records; }

    plat::Window* m_pFrame = nullptr;
    int m_bRunning = 0;
    int m_bBusy = 0;
    int m_nPoint = 0;
    plat::UINT_PTR m_nTimerId = 0;
    unsigned m_nSpin = 0;

private:
    void Send(plat::UINT message, int code, intptr_t value);
    plat::BOOL PlaceOver(QWidget* widget, plat::UINT id);

    plat::CDialog& m_page;
    CPageRecords m_records;
    SpinWrap m_spinWrap;
};
