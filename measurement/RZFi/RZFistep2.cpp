// CRZFistep2: the ordinary sweep's fields, clamps and checks.
#include "RZFistep2.h"

#include "RZFiIds.h"
#include "StepTemplate.h"
#include "SweepBounds.h"

#include <cmath>

namespace olvendra {

namespace {

using namespace measurement;

// The stop frequency keeps this distance from the start, kHz.
constexpr double kMargin = 10.0;

// The template is built on the first call and shared by all later dialogs, so nothing that depends
// on one dialog's state may go into it.
const plat::DialogTemplate& Step2Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 181, {}};
        const RowColumns visible{10, 110, 124, 50, 178, 28};
        AddRows(t.items, visible, 14, 22,
                {rows::FreqStart("кГц"), rows::FreqStop("кГц"), rows::FreqStep("кГц"), rows::Level()});
        // Beyond the right edge: exchanged, never seen.
        const RowColumns beyond{230, 90, 324, 60, 388, 20};
        // The template is 215 units wide and these columns begin at 230; WS_HIDDEN hides them as
        // well. The controls still have to exist, because DoDataExchange exchanges them.
        AddRows(t.items, beyond, 8, 16,
                {rows::InfoType(), rows::Time(), rows::R1(), rows::R2(), rows::Range(), rows::Band(), rows::Wait(),
                 rows::Pause()},
                plat::WS_HIDDEN);
        AddWizardButtons(t.items, t.cx, 158, kUnseenBackButton);
        return t;
    }();
    return tmpl;
}

}  // namespace

CRZFistep2::CRZFistep2(QWidget* parent, const StepEnvironment& env)
    : CSweepStepDialog(IDD_ORDINARY, parent, env, 1000.0, true)
{
}

void CRZFistep2::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step2Template());
    setWindowTitle(TemplateText("Настройка параметров измерения R, Z, X, Fi, Шаг %d из ...",
                                "R, Z, X, Fi measurement settings, step %d of ..."));
    // The block's controls come from the template, so this call stays after BuildDialogTemplate.
    PrepareParameterBlock();
}

void CRZFistep2::ClampFrequencies()
{
    // The margin and the least step of 1 match the limits in DoDataExchange; change them together.
    ClampSweep(m_dFreqStart, m_dFreqStop, m_dFreqStep, m_fMin, m_fMax, kMargin, 1.0);
}

// The order matters: each frequency's limits come from those exchanged before it. With a start of
// 100 the stop may begin at 110, and with a stop of 150 the step may run from 1 to 50. Keeping the
// start at least kMargin below m_fMax leaves room for a valid stop.
void CRZFistep2::DoDataExchange(plat::CDataExchange* pDX)
{
    ExchangeResistances(pDX);
    ExchangeInRange(pDX, IDC_FREQ_START, m_dFreqStart, m_fMin, m_fMax - kMargin);
    ExchangeInRange(pDX, IDC_FREQ_STOP, m_dFreqStop, m_dFreqStart + kMargin, m_fMax);
    ExchangeInRange(pDX, IDC_FREQ_STEP, m_dFreqStep, 1.0, std::fabs(m_dFreqStop - m_dFreqStart));
    ExchangeLevel(pDX);
    ExchangeTimes(pDX);
    ExchangeLists(pDX);
}

}  // namespace olvendra
