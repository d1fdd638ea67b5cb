// CFACGen: levels, frequencies, keying, two-frequency layout and set-up of the HF generator window.
#include "FACGen.h"

namespace embrathil {

using plat::LPARAM;
using plat::WPARAM;

namespace {

const instr::InstrumentClass kClass = {101, "Embrathil.dll", "CFACGen", UM_HFGEN, UM_GEN_UPDATE};

}  // namespace

CFACGen::CFACGen(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
                 instr::tagSELV_W* selv, instr::tagMSEC_W* msec)
    : instr::CGeneratorWnd(kClass, frame, setup, pribor, selv, msec)
{
    if (setup) {
        m_dFAC = setup->m_dHFreqMin;
        m_dFAC2 = setup->m_dHFreqMin;
        m_dMaxU = setup->m_dHGenUMax;
    }
    m_nSliderFAC = static_cast<int>(m_dFAC / 0.01);
    m_nSliderFAC2 = static_cast<int>(m_dFAC2 / 0.01);
}

CFACGen::CFACGen(QWidget* parent) : CFACGen(nullptr, nullptr, nullptr, nullptr, nullptr)
{
    setParent(parent);
}

int CFACGen::Create()
{
    if (!m_pSetup)
        return 0;
    return instr::CInstrumentWnd::Create();
}

plat::BOOL CFACGen::DestroyWindow()
{
    OnSaveRestore(false);
    return instr::CInstrumentWnd::DestroyWindow();
}

int CFACGen::OffPribor()
{
    m_bOnUAC = m_bOnFAC = m_bOnFAC2 = 0;
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    return 1;
}

void CFACGen::EnablePribors() {}

int CFACGen::OnSaveRestore(bool save)
{
    if (save)
        m_GenSetupSaved = m_GenSetup;
    else
        m_GenSetup = m_GenSetupSaved;
    return 0;
}

void CFACGen::ChangeTitleU() {}

int CFACGen::MoveDlgItem(int, int)
{
    return 0;
}

void CFACGen::OnBnClickedSetup() {}
void CFACGen::OnBnClickedCheck1() {}
void CFACGen::BuildTemplate() {}
void CFACGen::DoDataExchange(plat::CDataExchange*) {}

plat::BOOL CFACGen::OnInitDialog()
{
    return instr::CInstrumentWnd::OnInitDialog();
}

plat::BOOL CFACGen::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return instr::CInstrumentWnd::OnCommand(wParam, lParam);
}

void CFACGen::OnCancel()
{
    SendMessageToFrame(CMD_OPEN_WINDOW, 0);
}

void CFACGen::OnDestroy()
{
    instr::CInstrumentWnd::OnDestroy();
}

void CFACGen::OnLButtonDblClk(plat::UINT, plat::CPoint) {}
void CFACGen::OnContextMenu(QWidget*, plat::CPoint) {}
void CFACGen::OnDeltaPos(int, int) {}
void CFACGen::OnSliderMoved(int, int) {}

bool CFACGen::PreTranslateKey(int)
{
    return false;
}

plat::LRESULT CFACGen::OnUpdate(WPARAM, LPARAM)
{
    return 0;
}

void CFACGen::AfterCreate() {}

bool CFACGen::IsMenuItemChecked(plat::UINT) const
{
    return false;
}

void CFACGen::SendMessageToFrame(WPARAM code, LPARAM value)
{
    instr::CInstrumentWnd::SendMessageToFrame(code, value);
}

}  // namespace embrathil

ZEMIL_INSTRUMENT_EXPORTS(embrathil::CFACGen)
