// ferrostek::CTableOfFreq: the set's values beside the list, and their checks.
#include "ZatuchTableOfFreq.h"

#include "KanalZatuch.h"
#include "KanalZatuchIds.h"
#include "MeasurementHelpers.h"
#include "PluginHost.h"
#include "StepControls.h"
#include "StepIds.h"

#include <QComboBox>

#include <algorithm>

namespace ferrostek {

namespace {

using namespace measurement;

// The channel's instruments at both ends: the HF generator and the selective voltmeter.
constexpr int kChannelPair = 0;
constexpr int kFullScaleLine = 1;
// The full scales of the selective voltmeter as the table lists them in dBn.
const QStringList kFullScalesDBn = {"-37 дБн", "-17 дБн", "3 дБн", "23 дБн", "43 дБн"};

TableOfFreqOptions Options()
{
    TableOfFreqOptions options;
    options.thousandths = true;
    options.parameterBlock = true;
    options.storeByCommand = true;
    return options;
}

StepEnvironment Environment(const CPluginHost& host)
{
    return {host.App().m_pSetup, host.App().m_pVirtualPribor->m_nOutInfo == 1, IDH_ZATUCH};
}

}  // namespace

CTableOfFreq::CTableOfFreq(CKanalZatuch* parent, const CPluginHost& host)
    : measurement::CTableOfFreq(parent, nullptr, Environment(host), Options()),
      m_nRole(parent->Role()), m_bOutInfo(host.App().m_pVirtualPribor->m_nOutInfo == 1)
{
    m_nPair = kChannelPair;
    m_nUnit = m_bOutInfo ? unitDBn : unitVolt;
    m_dLevel = 0.0;
    m_dPause = 0.005;
    m_dWait = 0.02;
    m_nRange = kFullScaleLine;
    m_dR1 = 75.0;
    m_dR2 = 400.0;
}

// The level is the set's own number: no bounds of the pair's, only the check.
void CTableOfFreq::ClampLevelToBounds() {}

plat::BOOL CTableOfFreq::OnInitDialog()
{
    measurement::CTableOfFreq::OnInitDialog();
    const bool bothRoles = m_nRole == roleGenerator || m_nRole == roleReceiver;
    ShowDlgItem(IDC_BAND_LABEL, bothRoles);
    ShowDlgItem(IDC_BAND, bothRoles);
    if (m_bOutInfo) {
        SetListLines(*this, IDC_RANGE, kFullScalesDBn);
        Item<QComboBox>(IDC_RANGE)->setCurrentIndex(m_nRange);
    }
    CheckLevel();
    AdjustTimes();
    return plat::TRUE;
}

void CTableOfFreq::DoDataExchange(plat::CDataExchange* pDX)
{
    ExchangeResistances(pDX);
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_LEVEL, m_dLevel);
    ExchangeTimes(pDX);
    ExchangeLists(pDX);
}

// After the dialog's own handling (leaving a field takes every field in).
plat::BOOL CTableOfFreq::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const plat::BOOL handled = measurement::CTableOfFreq::OnCommand(wParam, lParam);
    const plat::UINT id = plat::LOWORD(wParam), code = plat::HIWORD(wParam);
    if (id == IDC_LEVEL && code == plat::EN_KILLFOCUS)
        CheckLevel();
    else if (((id == IDC_PAUSE || id == IDC_WAIT) && code == plat::EN_KILLFOCUS) || (id == IDC_BAND && code == CBN_CLOSEUP))
        AdjustTimes();
    return handled;
}

void CTableOfFreq::CheckLevel()
{
    plat::CDataExchange take{this, plat::TRUE};
    plat::DDX_Text(&take, IDC_LEVEL, m_dLevel);
    if (take.m_bFailed)
        return;
    if (!m_bOutInfo)
        m_dLevel = std::max(m_dLevel, 0.0);
    m_dLevel = std::min(m_dLevel, m_uMax);
    plat::CDataExchange show{this, plat::FALSE};
    plat::DDX_Text(&show, IDC_LEVEL, m_dLevel);
}

void CTableOfFreq::AdjustTimes()
{
    if (m_nRole != roleGenerator && m_nRole != roleReceiver)
        return;
    plat::CDataExchange take{this, plat::TRUE};
    ExchangeTimes(&take);
    DDX_CBIndex(&take, IDC_BAND, m_nBand);
    if (take.m_bFailed)
        return;
    halvorsk::CheckTimeByFreq(m_nBand, m_dPause, m_dWait, 0);
    plat::CDataExchange show{this, plat::FALSE};
    ExchangeTimes(&show);
}

}  // namespace ferrostek
