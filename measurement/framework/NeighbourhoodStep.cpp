// CNeighbourhoodStep: centre, width and step, the neighbourhood kept inside the band.
#include "NeighbourhoodStep.h"

#include "DataValidation.h"
#include "StepIds.h"
#include "StepTemplate.h"
#include "SweepBounds.h"

namespace measurement {

namespace {



// The template is built by the lambda at the first call and then shared by every later dialog, so
// nothing that differs between instances may go into it.
const plat::DialogTemplate& NeighbourhoodTemplate()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 177, {}};
        const RowColumns columns{10, 100, 114, 66, 184, 26};
        AddRows(t.items, columns, 6, 14,
                {rows::InfoType(), rows::Centre("кГц"), rows::Width("кГц"), rows::FreqStep("кГц"), rows::Level(),
                 rows::Time(), rows::R1(), rows::R2(), rows::Range(), rows::Band()});
        // These two rows become real controls but stay hidden, placed to the right of the 215-unit
        // dialog width.
        AddRows(t.items, {230, 60, 294, 40, 338, 10}, 8, 16, {rows::Wait(), rows::Pause()}, plat::WS_HIDDEN);
        AddWizardButtons(t.items, t.cx, 155, kAllButtons);
        return t;
    }();
    return tmpl;
}

}  // namespace

CNeighbourhoodStep::CNeighbourhoodStep(plat::UINT templateId, QWidget* parent, const StepEnvironment& env)
    : CSweepStepDialog(templateId, parent, env, 1000.0, true)
{
}

void CNeighbourhoodStep::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, NeighbourhoodTemplate());
    setWindowTitle(TemplateText("Настройка параметров измерения АЧХ, Шаг %d из ...",
                                "Measurement settings, step %d of ..."));
    PrepareParameterBlock();
}

// m_dFreqStart is the centre and m_dFreqStop the width here, so the pair must not be treated as
// ordered bounds: a centre of 24000 with a width of 2000 is valid.
void CNeighbourhoodStep::ClampFrequencies()
{
    ClampNeighbourhood(m_dFreqStart, m_dFreqStop, m_dFreqStep, m_fMin, m_fMax);
}

void CNeighbourhoodStep::DoDataExchange(plat::CDataExchange* pDX)
{
    ExchangeResistances(pDX);
    // Kept before the exchange overwrites the members, for the step back below.
    const double centre = m_dFreqStart, width = m_dFreqStop;
    ExchangeInRange(pDX, IDC_CENTRE, m_dFreqStart, m_fMin, m_fMax);
    // The width's lower limit equals the step's, so the step's range further down is never empty.
    ExchangeInRange(pDX, IDC_WIDTH, m_dFreqStop, kSmallestSweepStep, m_fMax);
    DDV_Neighbourhood(pDX, IDC_WIDTH, m_dFreqStart, m_dFreqStop, m_fMin, m_fMax);
    // The flag belongs to the whole exchange, so a failure in the resistances ends here too, and
    // the step, level, times and lists stay untouched.
    if (pDX->m_bFailed) {
        // Centre and width stand or fall together.
        m_dFreqStart = centre;
        m_dFreqStop = width;
        return;
    }
    // Comes after the width is accepted because the width is its upper limit: with 4000 Hz, a step
    // of 5000 Hz is out of range.
    ExchangeInRange(pDX, IDC_FREQ_STEP, m_dFreqStep, kSmallestSweepStep, m_dFreqStop);
    ExchangeLevel(pDX);
    ExchangeTimes(pDX);
    ExchangeLists(pDX);
}

}  // namespace measurement
