// CAbstract_AFCstep2: the ordinary sweep's fields, clamps and checks.
#include "Abstract_AFCstep2.h"

#include "Abstract_AFCIds.h"
#include "StepTemplate.h"
#include "SweepBounds.h"

#include <cmath>

namespace nimbrocal {

namespace {

using namespace measurement;

// The stop keeps this distance from the start, and the step is at least this, kHz.
constexpr double kMargin = 0.001;

const plat::DialogTemplate& Step2Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 181, {}};
        const RowColumns visible{8, 104, 112, 70, 186, 24};
        AddRows(t.items, visible, 6, 14,
                {rows::InfoType(), rows::FreqStart("кГц"), rows::FreqStop("кГц"), rows::FreqStep("кГц"),
                 rows::Level(), rows::Time(), rows::R1(), rows::R2(), rows::Range(), rows::Band()});
        // Beyond the right edge: exchanged, never seen.
        AddRows(t.items, {230, 60, 294, 40, 338, 10}, 8, 16, {rows::Wait(), rows::Pause()}, plat::WS_HIDDEN);
        AddWizardButtons(t.items, t.cx, 160, kAllButtons);
        return t;
    }();
    return tmpl;
}

}  // namespace

CAbstract_AFCstep2::CAbstract_AFCstep2(QWidget* parent, const StepEnvironment& env)
    : CSweepStepDialog(IDD_ORDINARY, parent, {env.setup, env.outInfo, HelpOf(IDD_ORDINARY)}, 1000.0, true)
{
}

void CAbstract_AFCstep2::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step2Template());
    setWindowTitle(TemplateText("Настройка параметров измерения АЧХ, Шаг %d из ...",
                                "Frequency response settings, step %d of ..."));
    PrepareParameterBlock();
}

void CAbstract_AFCstep2::ClampFrequencies()
{
    ClampSweep(m_dFreqStart, m_dFreqStop, m_dFreqStep, m_fMin, m_fMax, kMargin, kMargin);
}

void CAbstract_AFCstep2::DoDataExchange(plat::CDataExchange* pDX)
{
    ExchangeResistances(pDX);
    ExchangeInRange(pDX, IDC_FREQ_START, m_dFreqStart, m_fMin, m_fMax - kMargin);
    ExchangeInRange(pDX, IDC_FREQ_STOP, m_dFreqStop, m_dFreqStart + kMargin, m_fMax);
    // A span of the smallest step takes any step.
    if (m_dFreqStop - m_dFreqStart > kMargin)
        ExchangeInRange(pDX, IDC_FREQ_STEP, m_dFreqStep, kMargin, m_dFreqStop - m_dFreqStart);
    else if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_FREQ_STEP, m_dFreqStep);
    ExchangeLevel(pDX);
    ExchangeTimes(pDX);
    ExchangeLists(pDX);
}

}  // namespace nimbrocal
