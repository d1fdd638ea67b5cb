// CDigInOut: switching the input scan, showing the inputs, and the two contact outputs.
#include "DigInOut.h"

#include "DigInOutIds.h"

#include "MeasurementHelpers.h"
#include "RegistryHelpers.h"

namespace dolvarest {

using plat::LPARAM;
using plat::WPARAM;

namespace {

// Shows sixteen inputs and two outputs as indicators and turns clicks on them into UM_RELAYS
// commands to the frame. A double click on an input starts a timer whose ticks ask for a reading;
// the owner writes m_dwInputs and sends an update code, and EnableKontakt then redraws the inputs
// from the bits. Outputs work by request and echo: a click only asks the frame, and the indicator
// changes when the frame reports back.
const instr::InstrumentClass kClass = {IDD_DIGINOUT, "Dolvarest.dll", "CDigInOut", UM_RELAYS, UM_DIGIO_UPDATE};

enum : short { kFirstOutputNumber = 17 };

// Placeholder of input Dn (n from 1).
int InputPlaceholder(int n)
{
    // D1's id stands apart, while D2 to D16 run on from IDC_D2: n = 16 gives 1040 + 14 = 1054.
    return n == 1 ? IDC_D1 : IDC_D2 + (n - 2);
}

}  // namespace

CDigInOut::CDigInOut(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
                     instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CInstrumentWnd(kClass, frame, setup, pribor, selv, msec)
{
}

CDigInOut::CDigInOut(QWidget* parent) : CDigInOut(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    // The delegated constructor leaves the shared records null, so Create returns 0 for a window
    // made this way.
    setParent(parent);
}

int CDigInOut::Create()
{
    if (!m_pSetup)
        return 0;  // a window made without the shared records cannot run
    return instr::CInstrumentWnd::Create();
}

void CDigInOut::AfterCreate()
{
    for (int i = 0; i < kInputs; ++i) {
        m_Inputs[i].SetOnOffContact(contact::CContact::kUnlit);
        m_Inputs[i].SetNumber(static_cast<short>(i + 1));
    }
    for (int k = 0; k < 2; ++k) {
        // For an output 1 is off and 0 is on, unlike an input, which shows 1 for a set bit.
        m_Outputs[k].SetOnOffContact(1);
        m_Outputs[k].SetBoType(1);
        m_Outputs[k].SetNumber(static_cast<short>(kFirstOutputNumber + k));
    }
}

plat::BOOL CDigInOut::OnInitDialog()
{
    instr::CInstrumentWnd::OnInitDialog();
    for (int i = 0; i < kInputs; ++i)
        CreateContact(&m_Inputs[i], InputPlaceholder(i + 1));
    CreateContact(&m_Outputs[0], IDC_K1);
    CreateContact(&m_Outputs[1], IDC_K2);
    // Both outputs are commanded off at each opening, so that they agree with the off state their
    // indicators start with.
    OutputsOff();
    UpdateData(plat::FALSE);
    return plat::TRUE;
}

int CDigInOut::CreateContact(contact::CContact* pContact, int placeholderId)
{
    pContact->Create(this, 0);
    pContact->setEnabled(true);
    pContact->show();
    return PlaceOver(pContact, placeholderId) ? 1 : 0;
}

void CDigInOut::OutputsOff()
{
    // The lParam is the output's index, 0 for K1 and 1 for K2.
    SendMessageToFrame(CMD_OUTPUT_OFF, 0);
    SendMessageToFrame(CMD_OUTPUT_OFF, 1);
}

void CDigInOut::OnCancel()
{
    // Cancelling only asks the frame to close the window; the window stays until it is destroyed.
    SendMessageToFrame(CMD_OPEN_WINDOW, -1);
}

void CDigInOut::OnDestroy()
{
    // The position first: the outputs are switched off on the way out.
    halvorsk::GetDialogPos(this, instr::kDialogWindowKey, kClass.className, 0);
    OffPribor();
}

int CDigInOut::OffPribor()
{
    if (m_nTimer)
        KillTimer(m_nTimer);
    // Cleared so that a repeated call does not kill the timer twice; the outputs are commanded off
    // on every call.
    m_nTimer = 0;
    OutputsOff();
    return 1;
}

void CDigInOut::EnableKontakt()
{
    for (int i = 0; i < kInputs; ++i) {
        // GetBit counts bits from 1, so 0x0005 lights D1 and D3.
        const short state = m_bOn ? static_cast<short>(halvorsk::GetBit(m_dwInputs, i + 1))
                                  : short(contact::CContact::kUnlit);
        m_Inputs[i].SetOnOffContact(state);
    }
}

plat::CRect CDigInOut::ContactRect(const contact::CContact& c) const
{
    // Converts the indicator's place to this window's coordinates, the ones a click point is given
    // in.
    return plat::CRect(QRect(c.mapTo(this, QPoint(0, 0)), c.size()));
}

void CDigInOut::OnLButtonDblClk(plat::UINT flags, plat::CPoint point)
{
    bool onInput = false;
    for (const contact::CContact& input : m_Inputs)
        onInput = onInput || ContactRect(input).PtInRect(point);
    UpdateData(plat::TRUE);
    if (!onInput)
        return;
    // D1 stands for the whole scan: while the window is on every input shows 0 or 1, so unlit
    // means off. A double click on any input therefore switches all sixteen.
    if (m_Inputs[0].GetOnOffContact() == contact::CContact::kUnlit) {
        m_nCounter = 0;
        m_nTimer = m_pFrame ? SetTimer(1, 100) : 0;
        // Without a frame, or when the timer cannot be started, m_bOn stays 0 and the inputs stay
        // unlit.
        if (!m_nTimer) {
            SendMessageToFrame(CMD_OFF, CMD_OFF);
            return;
        }
        m_bOn = 1;
        SendMessageToFrame(CMD_ON, CMD_ON);
        SendMessageToFrame(CMD_ON, -1);
    } else {
        KillTimer(m_nTimer);
        m_nTimer = 0;
        m_bOn = 0;
        SendMessageToFrame(CMD_OFF, -1);
    }
    // Must follow the change of m_bOn, which decides between bits and unlit.
    EnableKontakt();
}

void CDigInOut::OnTimer(plat::UINT_PTR id)
{
    if (id != 1)
        return;
    ShowSpinner(IDC_ACTIVITY, m_nCounter);
    // The tick only asks for a reading; the inputs are redrawn when an update code arrives.
    SendMessageToFrame(CMD_READ_INPUTS, -1);
}

plat::LRESULT CDigInOut::WindowProc(plat::UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UM_CONTACT_ONOFF)
        return OnOnOffKontakt(wParam, lParam);
    return instr::CInstrumentWnd::WindowProc(message, wParam, lParam);
}

plat::LRESULT CDigInOut::OnOnOffKontakt(WPARAM code, LPARAM number)
{
    switch (static_cast<int>(code)) {
    case CMD_RELAY_NOTIFY: {
        // The notice is replayed as a double click at the centre of D1, so it takes the same
        // switching path as the mouse.
        const plat::CRect r = ContactRect(m_Inputs[0]);
        OnLButtonDblClk(1, plat::CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        break;
    }
    case CMD_OUTPUT_ON:
    case CMD_OUTPUT_OFF:
        // Indicator numbers 17 and 18 become output indexes 0 and 1. The indicator itself is left
        // alone until the echo reaches OnDigInOut.
        SendMessageToFrame(code, number - kFirstOutputNumber);
        break;
    default:
        break;
    }
    return 0;
}

plat::LRESULT CDigInOut::OnDigInOut(WPARAM code, LPARAM value)
{
    switch (static_cast<int>(code)) {
    case CMD_ON:
        m_bOn = 1;
        EnableKontakt();
        break;
    case CMD_REMOTE_I:
    case CMD_NEW_INPUTS:
    case CMD_REFRESH:
        EnableKontakt();
        break;
    case CMD_OFF:
    case CMD_OFF_BY_HOST:
        // Cleared before EnableKontakt, which then turns all inputs unlit.
        m_bOn = 0;
        OffPribor();
        EnableKontakt();
        break;
    case CMD_OUTPUT_ON:
    case CMD_OUTPUT_OFF:
        m_Outputs[value == 0 ? 0 : 1].SetOnOffContact(code == CMD_OUTPUT_ON ? 0 : 1);
        break;
    default:
        // An unknown code leaves the window untouched.
        return 0;
    }
    UpdateData(plat::FALSE);
    return 0;
}

bool CDigInOut::IsAnyPartOn() const
{
    return m_bOn;
}

}  // namespace dolvarest

ZEMIL_INSTRUMENT_EXPORTS(dolvarest::CDigInOut)
