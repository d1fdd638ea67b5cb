// The parameter block of the sweep steps.
#include "SweepStepDialog.h"

#include "InstrumentPairs.h"
#include "LevelUnitChange.h"
#include "LevelUnits.h"
#include "RangeLists.h"
#include "StepControls.h"
#include "StepIds.h"
#include "DataValidation.h"
#include "platform/dialog.h"

#include <QComboBox>

#include <algorithm>

namespace measurement {

// Carries the instrument parameters of a sweep step from the settings to the controls and back.
// GiveMembers copies the settings into members, OnInitDialog bounds them by the instrument pair
// and shows the matching controls, the Exchange functions move them to and from the fields, and
// TakeMembers writes them back. A failed check is passed along as m_bFailed in the exchange
// object, so the parts test it before they touch their fields.
CSweepStepDialog::CSweepStepDialog(plat::UINT templateId, QWidget* parent, const StepEnvironment& env,
                                   double freqUnit, bool outInfoBounds)
    : CStepDialog(templateId, parent, env.helpContext), m_env(env), m_dFreqUnit(freqUnit),
      m_bOutInfoBounds(outInfoBounds)
{
}

void CSweepStepDialog::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
    m_nUnit = s.m_nUnit;
    m_dR1 = s.m_dR1;
    m_dR2 = s.m_dR2;
    m_dLevel = s.m_dLevel;
    m_dPause = s.m_dPause;
    m_dWait = s.m_dWait;
    m_nBand = s.m_nBand;
    m_nRange = s.m_nRange;
    m_nTimeIndex = s.m_nTimeIndex;
    m_dFreqStart = s.m_dFreqStart;
    m_dFreqStop = s.m_dFreqStop;
    m_dFreqStep = s.m_dFreqStep;
    m_nCoarseSteps = s.m_nCoarseSteps;
    m_nFilterType = s.m_nFilterType;
    m_nProcedure = s.m_nProcedure;
}

// The pair and the procedure are not written back, nor is the mode: this block reads the first two
// but leaves the caller's values as they were.
void CSweepStepDialog::TakeMembers(CMeasureSettings& s, int&) const
{
    s.m_nUnit = m_nUnit;
    s.m_dR1 = m_dR1;
    s.m_dR2 = m_dR2;
    s.m_dLevel = m_dLevel;
    s.m_dPause = m_dPause;
    s.m_dWait = m_dWait;
    s.m_nBand = m_nBand;
    s.m_nRange = m_nRange;
    s.m_nTimeIndex = m_nTimeIndex;
    s.m_dFreqStart = m_dFreqStart;
    s.m_dFreqStop = m_dFreqStop;
    s.m_dFreqStep = m_dFreqStep;
    s.m_nCoarseSteps = m_nCoarseSteps;
    s.m_nFilterType = m_nFilterType;
}

plat::BOOL CSweepStepDialog::OnInitDialog()
{
    // The clamps compare with the bounds, so ApplyBounds has to come first. The base then opens
    // the dialog with members already within range, and ShowPairControls follows because it
    // adjusts the finished controls.
    ApplyBounds();
    m_dR1 = std::max(m_dR1, 0.0);
    m_dR2 = std::max(m_dR2, 0.0);
    ClampFrequencies();
    ClampLevelToBounds();
    halvorsk::CDialogM::OnInitDialog();
    FormatCaption();
    ShowPairControls();
    return plat::TRUE;
}

void CSweepStepDialog::ClampLevelToBounds()
{
    ClampLevel(m_dLevel, m_levelBounds, m_dR1, m_dR2);
}

void CSweepStepDialog::ApplyBounds()
{
    const FrequencyBand band = PairBand(*m_env.setup, m_nPair);
    // The band comes in hertz and is held in the dialog's unit: 200000 Hz with a unit of 1000
    // becomes 200.
    m_fMax = band.max / m_dFreqUnit;
    m_fMin = band.min / m_dFreqUnit;
    m_levelBounds = PairLevelBounds(*m_env.setup, m_nPair, m_env.outInfo && m_bOutInfoBounds);
    m_uMax = m_levelBounds.uMax;
    m_uMin = m_levelBounds.uMin;
    if (m_env.outInfo)
        m_nUnit = unitDBn;
}

void CSweepStepDialog::ShowPairControls()
{
    const bool selective = m_nPair == 0 || m_nPair == 1;
    ShowDlgItem(IDC_BAND_LABEL, selective);
    ShowDlgItem(IDC_BAND, selective);
    if (auto* range = Item<QComboBox>(IDC_RANGE)) {
        FillRangeCombo(range, m_nPair, m_nUnit);
        // Filling comes before choosing, since the index means a line of the list just made for
        // this pair and unit.
        range->setCurrentIndex(m_nRange);
    }
    if (auto* load = Item<QComboBox>(IDC_R1))
        FillLoadCombo(load, m_nPair);
    if (m_nUnit != unitVolt)
        SetDlgItemText(IDC_UNIT_LABEL, LevelUnitLabel(m_nUnit));
    const InstrumentPair* pair = Pair(m_nPair);
    if (pair && !pair->resistanceFields) {
        for (int id : {IDC_R1_LABEL, IDC_R2_LABEL, IDC_R1_OHM, IDC_R2_OHM, IDC_R1, IDC_R2})
            ShowDlgItem(id, false);
    }
}

plat::UINT CSweepStepDialog::UnitChangeCode() const
{
    return CBN_CLOSEUP;
}

plat::BOOL CSweepStepDialog::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::LOWORD(wParam) == IDC_INFO_TYPE && plat::HIWORD(wParam) == UnitChangeCode()) {
        OnLevelUnitChanged(*this, m_nUnit, m_nPair);
        return plat::TRUE;
    }
    return CStepDialog::OnCommand(wParam, lParam);
}

void CSweepStepDialog::ExchangeInRange(plat::CDataExchange* pDX, int id, double& member, double low, double high)
{
    DDX_TextInRange(pDX, id, member, low, high);
}

// The exchange works on a copy of the member. When the text is not a number or the bound is
// broken, m_bFailed is set and the copy is dropped, so the member keeps its last accepted value.
void CSweepStepDialog::ExchangeAbove(plat::CDataExchange* pDX, int id, double& member, double bound)
{
    if (pDX->m_bFailed)
        return;
    double value = member;
    plat::DDX_Text(pDX, id, value);
    DDV_GreaterThan(pDX, id, value, bound);
    if (!pDX->m_bFailed)
        member = value;
}

void CSweepStepDialog::ExchangeResistances(plat::CDataExchange* pDX)
{
    ExchangeAbove(pDX, IDC_R1, m_dR1, 0.0);
    ExchangeAbove(pDX, IDC_R2, m_dR2, 0.0);
}

void CSweepStepDialog::ExchangeLevel(plat::CDataExchange* pDX)
{
    if (pDX->m_bFailed)
        return;
    // The level is converted with m_dR1, m_dR2 and m_nUnit, so the resistances must be exchanged
    // before it. The member takes the converted level, while the check is made on a second value
    // expressed in the unit of the bounds.
    double level = m_dLevel;
    DDX_LevelInUnits(pDX, IDC_LEVEL, level, m_nUnit, m_dR1, m_dR2);
    double checked = LevelInBoundsUnit(level, m_levelBounds, m_dR1, m_dR2);
    DDV_MinMaxDouble(pDX, IDC_LEVEL, checked, m_uMin, m_uMax);
    if (!pDX->m_bFailed)
        m_dLevel = level;
}

void CSweepStepDialog::ExchangeTimes(plat::CDataExchange* pDX)
{
    if (pDX->m_bFailed)
        return;
    plat::DDX_Text(pDX, IDC_PAUSE, m_dPause);
    // The pause may have failed just above, so the flag is tested again before the next field is
    // read.
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_WAIT, m_dWait);
}

void CSweepStepDialog::ExchangeLists(plat::CDataExchange* pDX)
{
    if (pDX->m_bFailed)
        return;
    DDX_CBIndex(pDX, IDC_BAND, m_nBand);
    DDX_CBIndex(pDX, IDC_RANGE, m_nRange);
    DDX_CBIndex(pDX, IDC_TIME, m_nTimeIndex);
    DDX_CBIndex(pDX, IDC_INFO_TYPE, m_nUnit);
}

void CSweepStepDialog::PrepareParameterBlock()
{
    SetListLines(*this, IDC_INFO_TYPE, UnitLines());
    SetListLines(*this, IDC_TIME, TimeLines());
    SetListLines(*this, IDC_BAND, BandLines());
    // The code asked for here is the one OnCommand compares with; a subclass that overrides
    // UnitChangeCode changes both together.
    NotifyOnChoice(*this, IDC_INFO_TYPE, UnitChangeCode());
}

}  // namespace measurement
