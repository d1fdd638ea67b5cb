// CPageProv73: the control signal's level, the path's attenuation and its margin.
#include "PageProv73.h"

#include "PageProtocolView.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cmath>
#include <cstdlib>

namespace quilbrex {

namespace {

// The sensitivity in dBm that check 159 keeps.
constexpr int kSensitivityType = 5, kSensitivityCell = 161;

std::string Text(double value) { return plat::Format("%0.3f", value); }

// The number a cell holds; none for a cell never measured ("T162", "не изм.").
bool CellNumber(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(value);
}

}  // namespace

CPageProv73::CPageProv73(CHostConnection* host) : CSelVChannelPage(IDD, 4, host)
{
    setWindowTitle(QStringLiteral("Проверка уровня контрольного сигнала, затухания и запаса затухания"));
}

void CPageProv73::BuildTemplate()
{
    using plat::DialogControl;
    constexpr plat::UINT readOnly = plat::ES_READONLY, disabled = plat::WS_DISABLED;
    plat::BuildDialogTemplate(*this, {400, 256, {
        {DialogControl::group, IDC_FRAME, {4, 4, 392, 248}},
        {DialogControl::group, 1200, {10, 14, 180, 40}, "Измерено селективным вольтметром"},
        {DialogControl::edit, IDC_LEVEL_V, {16, 30, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {63, 32, 54, 8}, "В, на частоте"},
        {DialogControl::edit, IDC_FREQ_KHZ, {118, 30, 44, 12}, "", nullptr, readOnly},
        {DialogControl::label, plat::IDC_STATIC, {165, 32, 18, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {202, 32, 40, 8}, "Pвых.прд"},
        {DialogControl::edit, IDC_TX_POWER, {244, 30, 44, 12}},
        {DialogControl::label, plat::IDC_STATIC, {291, 32, 20, 8}, "дБм"},
        {DialogControl::group, 1207, {10, 62, 300, 70}, "Расчетные значения "},
        {DialogControl::label, plat::IDC_STATIC, {16, 78, 180, 8}, "Уровень контрольного сигнала на входе ПРМ"},
        {DialogControl::edit, IDC_FIRST_CELL + kLevelCell, {200, 76, 44, 12}, "", nullptr, disabled},
        {DialogControl::label, plat::IDC_STATIC, {247, 78, 20, 8}, "дБм"},
        {DialogControl::label, plat::IDC_STATIC, {16, 96, 180, 8}, "Затухание ВЧ тракта"},
        {DialogControl::edit, IDC_FIRST_CELL + kAttenuationCell, {200, 94, 44, 12}, "", nullptr, disabled},
        {DialogControl::label, plat::IDC_STATIC, {247, 96, 20, 8}, "дБ"},
        {DialogControl::label, plat::IDC_STATIC, {16, 114, 180, 8}, "Запас по затуханию"},
        {DialogControl::edit, IDC_FIRST_CELL + kMarginCell, {200, 112, 44, 12}, "", nullptr, disabled},
        {DialogControl::label, plat::IDC_STATIC, {247, 114, 20, 8}, "дБ"},
        {DialogControl::button, IDC_START_STOP, {10, 232, 50, 14}, "Старт"},
        {DialogControl::label, IDC_SPIN, {66, 235, 12, 8}, "|"},
    }});
}

// Edit 1003 shows cell 3's text; taken, it must be a number, else nothing of the page is.
void CPageProv73::DoDataExchange(plat::CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        plat::DDX_Text(pDX, IDC_TX_POWER, m_dTxPower);
        if (pDX->m_bFailed)
            return;
    }
    CSelVChannelPage::DoDataExchange(pDX);
}

void CPageProv73::OnFirstActivation()
{
    m_dCarrierKHz = HeaderReader().KHz(CHeaderField::carrier);
    m_dCtrlOffset = HeaderReader().Hz(CHeaderField::controlOffset);
}

// A power that is no number is refused before anything starts.
bool CPageProv73::ValidateStart()
{
    if (UpdateDataGuarded(plat::TRUE))
        return true;
    plat::AfxMessageBox("Введите число.", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return false;
}

void CPageProv73::ResetResults()
{
    for (int cell : {kLevelCell, kAttenuationCell, kMarginCell})
        m_strCell[size_t(cell)] = "не изм.";
    EnableDlgItem(IDC_TX_POWER, false);
    UpdateDataGuarded(plat::FALSE);
    // The control signal lies above a carrier on the band's lower edge, below one on its upper.
    const int side = HeaderReader().ControlSide(m_dCarrierKHz);
    m_dFreq = side * m_dCtrlOffset + m_dCarrierKHz * 1000.0;
}

// The prompt once the page is busy, so that a Stop during its wait switches nothing on.
void CPageProv73::SwitchOnInstruments()
{
    plat::AfxMessageBox(kTransmitterOn, plat::MB_OK);
    if (!WaitStillBusy(0.5))
        return;
    ShowFrequency();
    UpdateDataGuarded(plat::FALSE);
    m_nBadTicks = 0;
    RequestSelV(narrowBand);
    m_nStep = 1;
    SettleAfterStart();
}

void CPageProv73::OnTick()
{
    if (!MeasuringTick())
        return;
    m_nStep = 2;
    SendMessageToFrame(UM_SELV, CMD_READ_U, 0);
    if (!MeteringWait(400.0))
        return;
    m_dReading = Records().SelVLevel();
    if (AutoRange(UM_SELV, m_dReading, CMD_READ_U)) {
        m_bBusy = 0;
        return;
    }
    if (m_dReading < 0 && ++m_nBadTicks < m_rule.noValue.nMisses) {
        m_bBusy = 0;
        return;
    }
    WriteResults();
    m_bBusy = 0;
    OnStartStop();
}

void CPageProv73::WriteResults()
{
    m_nBadTicks = 0;
    m_dReadingDbm = Dbm(m_dReading);
    m_strLevelV = Text(m_dReading);
    m_strCell[kLevelCell] = Text(m_dReadingDbm);
    m_strCell[kAttenuationCell] = Text(m_dTxPower - m_dReadingDbm);
    // Without a sensitivity measured there is no margin to tell.
    double sensitivity = 0.0;
    if (CellNumber(ProtocolView().Cell(kSensitivityType, kSensitivityCell), sensitivity))
        m_strCell[kMarginCell] = Text(m_dReadingDbm - sensitivity);
}

void CPageProv73::OnStopRun()
{
    EnableDlgItem(IDC_TX_POWER, true);
    CSelVChannelPage::OnStopRun();
}

}  // namespace quilbrex
