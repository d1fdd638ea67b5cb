// CAmplitudestep2: the bounds, the clamps and the checks of the level sweep.
#include "Amplitudestep2.h"

#include "AmplitudeIds.h"
#include "DataValidation.h"
#include "InstrumentPairs.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "SweepBounds.h"
#include "tagSetup.h"

#include <algorithm>
#include <cmath>

namespace lumbrecht {

namespace {

using namespace measurement;

// Edits the level sweep, frequency, band and time within limits that depend on the pair and on the
// unit. GiveMembers copies the settings in, OnInitDialog derives the limits and pulls the values
// inside them, DoDataExchange checks what is typed, and TakeMembers copies the result back.
// Frequency is in kHz inside the dialog and in Hz in the settings, so both copies convert it.
constexpr double kStepMinVolts = 0.001;
constexpr double kStepMinDBn = 0.05;

const plat::DialogTemplate& Step2Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 181, {}};
        const RowColumns columns{10, 110, 124, 50, 178, 28};
        AddRows(t.items, columns, 14, 22,
                {rows::VoltsLevel(IDC_LEVEL_START, "U начальное", "U start", IDC_START_UNIT, IDC_START_LABEL),
                 rows::VoltsLevel(IDC_LEVEL_STOP, "U конечное", "U stop", IDC_STOP_UNIT, IDC_STOP_LABEL),
                 rows::VoltsLevel(IDC_LEVEL_STEP, "шаг по напряжению", "voltage step", IDC_STEP_UNIT, IDC_STEP_LABEL),
                 {IDC_FREQ, "F генератора", "generator F", NewTeskEdit, "кГц", "kHz"}});
        // The band row is created hidden; OnInitDialog shows it for pair 0.
        AddRows(t.items, columns, 102, 22,
                {{IDC_BAND, "полоса пропускания ", "pass band ", NewTeskList, nullptr, nullptr, plat::IDC_STATIC,
                  IDC_BAND_LABEL}},
                plat::WS_HIDDEN);
        AddRows(t.items, columns, 124, 22, {rows::Time()});
        AddWizardButtons(t.items, t.cx, 158, kAllButtons);
        return t;
    }();
    return tmpl;
}

// The upper bound is applied last, so if the bounds ever cross the result is high.
double Clamp(double v, double low, double high)
{
    return std::min(std::max(v, low), high);
}

}  // namespace

CAmplitudestep2::CAmplitudestep2(QWidget* parent, const StepEnvironment& env)
    : CStepDialog(IDD_PARAMETERS, parent, env.helpContext), m_env(env)
{
}

void CAmplitudestep2::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step2Template());
    setWindowTitle(TemplateText("Настройка амплитудной характеристики, Шаг %d",
                                "Amplitude characteristic settings, step %d"));
    SetListLines(*this, IDC_TIME, TimeLines());
    SetListLines(*this, IDC_BAND, BandLines());
}

// The pair comes in only to choose limits and the band row. A setting of 24000 Hz becomes 24 kHz
// here.
void CAmplitudestep2::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
    m_dLevelStart = s.m_dLevelStart;
    m_dLevelStop = s.m_dLevelStop;
    m_dLevelStep = s.m_dLevelStep;
    m_dFreq = s.m_dFreq / 1000.0;
    m_nBand = s.m_nBand;
    m_nTimeIndex = s.m_nTimeIndex;
}

// The pair is not written back, as this step cannot change it, and the mode is left alone.
void CAmplitudestep2::TakeMembers(CMeasureSettings& s, int&) const
{
    s.m_dLevelStart = m_dLevelStart;
    s.m_dLevelStop = m_dLevelStop;
    s.m_dLevelStep = m_dLevelStep;
    s.m_dFreq = m_dFreq * 1000.0;
    s.m_nBand = m_nBand;
    s.m_nTimeIndex = m_nTimeIndex;
}

// Needs the members from GiveMembers, above all the pair. Settings kept from another pair or read
// from a file may lie outside this pair's limits, so they are clamped before they are shown.
void CAmplitudestep2::ApplyBounds()
{
    const halvorsk::tagSetup& setup = *m_env.setup;
    FrequencyBand band = PairBand(setup, m_nPair);
    // The larger minimum and the smaller maximum leave the overlap of both devices, still in Hz.
    if (m_nPair == 1) {  // the selective voltmeter narrows the LF band on either model
        band.min = std::max(band.min, double(setup.m_dSelVFreqMin));
        band.max = std::min(band.max, double(setup.m_dSelVFreqMax));
    }
    m_fMin = band.min / 1000.0;
    m_fMax = band.max / 1000.0;
    m_dFreq = Clamp(m_dFreq, m_fMin, m_fMax);
    const LevelBounds level = PairLevelBounds(setup, m_nPair, m_env.outInfo);
    m_uMin = level.uMin;
    m_uMax = level.uMax;
    // The least step follows the unit: 0.05 in dBn, 0.001 in volts.
    m_uStepMin = m_env.outInfo ? kStepMinDBn : kStepMinVolts;
    for (double* v : {&m_dLevelStart, &m_dLevelStop, &m_dLevelStep})
        *v = Clamp(*v, m_uMin, m_uMax);
}

plat::BOOL CAmplitudestep2::OnInitDialog()
{
    // Runs before the base class so that the controls open with bounded values.
    ApplyBounds();
    halvorsk::CDialogM::OnInitDialog();
    FormatCaption();
    ShowDlgItem(IDC_BAND, m_nPair == 0);
    ShowDlgItem(IDC_BAND_LABEL, m_nPair == 0);
    ShowUnits();
    return plat::TRUE;
}

// The template already carries the volt texts, so there is something to replace only in dBn.
void CAmplitudestep2::ShowUnits()
{
    if (!m_env.outInfo)
        return;
    for (int id : {IDC_START_UNIT, IDC_STOP_UNIT, IDC_STEP_UNIT})
        SetDlgItemText(id, QStringLiteral(" дБн"));
    SetDlgItemText(IDC_START_LABEL, measurement::ResourceText(IDS_START_DBN));
    SetDlgItemText(IDC_STOP_LABEL, measurement::ResourceText(IDS_STOP_DBN));
    SetDlgItemText(IDC_STEP_LABEL, measurement::ResourceText(IDS_STEP_DBN));
}

// The order of the level fields matters, because each limit uses the members before it. In volts,
// with a start of 2, the stop must be at least 2.001; with a stop of 5, the step may run from
// 0.001 to 3.
void CAmplitudestep2::DoDataExchange(plat::CDataExchange* pDX)
{
    // The top is lowered by one least step so that a stop above the start still fits under m_uMax.
    DDX_TextInRange(pDX, IDC_LEVEL_START, m_dLevelStart, m_uMin, m_uMax - m_uStepMin);
    DDX_TextInRange(pDX, IDC_LEVEL_STOP, m_dLevelStop, m_dLevelStart + m_uStepMin, m_uMax);
    DDX_TextInRange(pDX, IDC_LEVEL_STEP, m_dLevelStep, m_uStepMin, std::fabs(m_dLevelStop - m_dLevelStart));
    DDX_TextInRange(pDX, IDC_FREQ, m_dFreq, m_fMin, m_fMax);
    // After a failed field the list indices keep their old values.
    if (pDX->m_bFailed)
        return;
    DDX_CBIndex(pDX, IDC_BAND, m_nBand);
    DDX_CBIndex(pDX, IDC_TIME, m_nTimeIndex);
}

}  // namespace lumbrecht
