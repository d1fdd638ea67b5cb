// CNGen: level, frequency, output mode, the owner's lock and set-up of the LF generator window.
#include "NGen.h"

namespace ostravane {

using plat::LPARAM;
using plat::WPARAM;

namespace {

const instr::InstrumentClass kClass = {103, "Ostravane.dll", "CNGen", UM_LFGEN, UM_GEN_UPDATE};

}  // namespace

CNGen::CNGen(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
             instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CGeneratorWnd(kClass, frame, setup, pribor, selv, msec)
{
    if (setup)
        m_dNF = setup->m_dLFreqMin;
    m_nSliderNF = static_cast<int>(m_dNF / 0.0001);
}

CNGen::CNGen(QWidget* parent) : CNGen(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

int CNGen::Create()
{
    if (!m_pSetup)
        return 0;
    return instr::CInstrumentWnd::Create();
}

int CNGen::OffPribor()
{
    m_bOnNU = m_bOnNF = 0;
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    return 1;
}

void CNGen::EnablePribors() {}

int CNGen::EnableChangeVoltage(int enable)
{
    m_bNoClose = enable == 0 ? 1 : 0;
    return 1;
}

int CNGen::SetTitlePribors()
{
    return 1;
}

void CNGen::ChangeTitleU() {}
void CNGen::OnBnClickedSetup() {}
void CNGen::BuildTemplate() {}
void CNGen::DoDataExchange(plat::CDataExchange*) {}

plat::BOOL CNGen::OnInitDialog()
{
    return instr::CInstrumentWnd::OnInitDialog();
}

plat::BOOL CNGen::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return instr::CInstrumentWnd::OnCommand(wParam, lParam);
}

void CNGen::OnCancel()
{
    if (!m_bNoClose)
        SendMessageToFrame(CMD_OPEN_WINDOW, 0);
}

void CNGen::OnLButtonDblClk(plat::UINT, plat::CPoint) {}
void CNGen::OnContextMenu(QWidget*, plat::CPoint) {}
void CNGen::OnDeltaPos(int, int) {}
void CNGen::OnSliderMoved(int, int) {}

bool CNGen::PreTranslateKey(int)
{
    return false;
}

plat::LRESULT CNGen::WindowProc(plat::UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UM_LFGEN_UPDATE)
        return OnUpdate(wParam, lParam);
    return instr::CInstrumentWnd::WindowProc(message, wParam, lParam);
}

plat::LRESULT CNGen::OnUpdate(WPARAM, LPARAM)
{
    return 0;
}

void CNGen::AfterCreate() {}

bool CNGen::IsMenuItemChecked(plat::UINT) const
{
    return false;
}

void CNGen::SendMessageToFrame(WPARAM code, LPARAM value)
{
    instr::CInstrumentWnd::SendMessageToFrame(code, value);
}

}  // namespace ostravane

ZEMIL_INSTRUMENT_EXPORTS(ostravane::CNGen)
