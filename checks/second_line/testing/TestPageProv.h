// A check page on the second line's base for the tests: it switches the HF generator and
// multimeter on, and each tick reads the meter, waits and sets the generator again, so that a
// stop inside the wait, a tick while busy and a close in the middle of a run can be seen.
#pragma once

#include "PageProv.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

#include <functional>
#include <utility>

namespace secondlinetest {

class CTestPageProv : public CPageProv {
public:
    explicit CTestPageProv(CHostConnection* host)
        : CPageProv(300, 2, {CPageTimerRule::Fixed(20), 10, {UM_HFGEN, UM_HFMULT, UM_RELAYS}}, 70, host)
    {
        setWindowTitle(QStringLiteral("Проверка"));
    }

    using CPageProv::m_bBusy;
    using CPageProv::m_nTimerId;
    double m_dLevel = 0.0005;  // V, set at Start
    double m_dTickWait = 0.2;  // s, inside every tick
    int m_nTicks = 0;          // ticks that did their work
    int m_nTicksAfterWait = 0;
    // Runs inside the tick's wait (a user's click on "Стоп", the sheet closed).
    std::function<void()> duringWait;

protected:
    void BuildTemplate() override
    {
        plat::BuildDialogTemplate(*this, {350, 230, {
            {plat::DialogControl::group, IDC_FRAME, {4, 7, 342, 216}, ""},
            {plat::DialogControl::button, IDC_START_STOP, {20, 190, 50, 14}, "Старт"},
            {plat::DialogControl::label, IDC_SPIN, {80, 192, 20, 10}, ""},
            {plat::DialogControl::edit, IDC_FIRST_CELL, {20, 30, 60, 12}, ""},
            {plat::DialogControl::edit, IDC_FIRST_CELL + 1, {20, 50, 60, 12}, ""},
        }});
    }
    void SwitchOnInstruments() override
    {
        SendMessageToFrame(UM_RELAYS, CMD_ON, 0);
        SendMessageToFrame(UM_HFMULT, CMD_ON, 2344);
        SendMessageToFrame(UM_HFGEN, CMD_ON, 0);
        SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{100000.0});
        SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
    }
    void OnTick() override
    {
        ++m_nTicks;
        SendMessageToFrame(UM_HFMULT, CMD_READ_U, 2344);
        if (duringWait)
            std::exchange(duringWait, nullptr)();
        if (!WaitStillBusy(m_dTickWait))
            return;
        ++m_nTicksAfterWait;
        SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{m_dLevel});
        m_bBusy = 0;
    }
};

}  // namespace secondlinetest
