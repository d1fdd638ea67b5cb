// CParamAutoStep: the coarse and refining sweep's fields and the filter type.
#include "ParamAutoStep.h"

#include "DataValidation.h"
#include "StepIds.h"
#include "StepTemplate.h"
#include "SweepBounds.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace measurement {

namespace {

using plat::DialogControl;

// Builds the page of a sweep with a coarse and a refining part and moves its fields between the
// controls and the members. BuildTemplate creates the controls from one shared layout and adds the
// drawn filter icons, and ClampFrequencies adjusts the members themselves. DoDataExchange depends
// on its order, because the limits of the stop frequency and of the step are computed from values
// exchanged just before. A failure is passed along in m_bFailed, which later exchanges test before
// they touch their field.
const plat::DialogTemplate& ParamAutoTemplate()
{
    // Built on the first call and then reused by each step, so nothing that belongs to a single
    // dialog may go into it.
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{229, 248, {}};
        const RowColumns columns{8, 122, 132, 60, 196, 30};
        AddRows(t.items, columns, 6, 14,
                {rows::InfoType(), rows::FreqStart("кГц"), rows::FreqStop("кГц"), rows::CoarseSteps(),
                 rows::RefineStep("кГц"), rows::Level(), rows::Time(), rows::R1(), rows::R2(), rows::Range(),
                 rows::Band()});
        t.items.push_back({DialogControl::group, plat::IDC_STATIC, {10, 162, 209, 56}, "Тип фильтра", "Filter type"});
        t.items.push_back({DialogControl::label, IDC_FILTER_ICON_BANDPASS, {22, 176, 14, 14}});
        // WS_GROUP marks where the radio group starts. The exchange counts from this button, so
        // band-pass is 0 and band-stop is 1 in m_nFilterType.
        t.items.push_back({DialogControl::radio, IDC_FILTER_BANDPASS, {42, 178, 150, 10}, "Полосовой", "Band-pass",
                           plat::WS_GROUP});
        t.items.push_back({DialogControl::label, IDC_FILTER_ICON_BANDSTOP, {22, 196, 14, 14}});
        t.items.push_back({DialogControl::radio, IDC_FILTER_BANDSTOP, {42, 198, 150, 10}, "Заградительный",
                           "Band-stop"});
        // These rows are hidden and also begin at x 240, outside the template's width of 229;
        // their controls exist but take no room on the page.
        AddRows(t.items, {240, 60, 304, 40, 348, 10}, 8, 16, {rows::Wait(), rows::Pause()}, plat::WS_HIDDEN);
        AddWizardButtons(t.items, t.cx, 226, kAllButtons);
        return t;
    }();
    return tmpl;
}

// The 20 × 20, 16-colour filter icons: a pass band as a hump, a stop band as a notch.
QPixmap FilterIcon(bool bandStop)
{
    QPixmap icon(20, 20);
    icon.fill(Qt::white);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkBlue, 2));
    // Pixel rows count downwards, so a peak at 3 over a base at 16 draws a hump, and a peak at 17
    // under a base at 4 draws a notch.
    const int peak = bandStop ? 17 : 3, base = bandStop ? 4 : 16;
    p.drawPolyline(QPolygon({{1, base}, {6, base}, {10, peak}, {14, base}, {19, base}}));
    return icon;
}

}  // namespace

void CParamAutoStep::ExchangeCoarseSteps(plat::CDataExchange* pDX)
{
    // After an earlier failure the field is left alone, so a second error isn't raised on top of
    // the first.
    if (pDX->m_bFailed)
        return;
    if (!pDX->m_bSaveAndValidate) {
        SetDlgItemText(IDC_COARSE_STEPS, QString::number(m_nCoarseSteps));
        return;
    }
    bool whole = false;
    const int steps = GetDlgItemText(IDC_COARSE_STEPS).trimmed().toInt(&whole);
    // Text such as "2.5" or an empty field is no whole number: the exchange fails and the member
    // keeps its old value.
    if (!whole) {
        pDX->m_bFailed = true;
        return;
    }
    // The check runs on a copy, and the member is set only once it has passed. A count of 1 is
    // refused and 2 is the smallest accepted.
    double checked = steps;
    DDV_GreaterThan(pDX, IDC_COARSE_STEPS, checked, 1.0);
    if (!pDX->m_bFailed)
        m_nCoarseSteps = steps;
}

CParamAutoStep::CParamAutoStep(plat::UINT templateId, QWidget* parent, const StepEnvironment& env,
                               bool stepRuleOnlyAboveSmallest)
    : CSweepStepDialog(templateId, parent, env, 1000.0, false), m_bStepRuleOnlyAboveSmallest(stepRuleOnlyAboveSmallest)
{
}

void CParamAutoStep::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, ParamAutoTemplate());
    setWindowTitle(TemplateText("Настройка параметров измерения АЧХ, Шаг %d из ...",
                                "Measurement settings, step %d of ..."));
    PrepareParameterBlock();
    // The two icon labels have no text in the template and get their content here, after the
    // controls have been created.
    for (auto [id, bandStop] : {std::pair{IDC_FILTER_ICON_BANDPASS, false}, std::pair{IDC_FILTER_ICON_BANDSTOP, true}})
        if (auto* icon = Item<QLabel>(id))
            icon->setPixmap(FilterIcon(bandStop));
}

plat::UINT CParamAutoStep::UnitChangeCode() const
{
    return CBN_SELCHANGE;
}

void CParamAutoStep::ClampFrequencies()
{
    ClampSweep(m_dFreqStart, m_dFreqStop, m_dFreqStep, m_fMin, m_fMax, kSmallestSweepStep, kSmallestSweepStep);
    m_nCoarseSteps = std::max(m_nCoarseSteps, 1);
}

void CParamAutoStep::DoDataExchange(plat::CDataExchange* pDX)
{
    ExchangeResistances(pDX);
    // The upper limit leaves room for one smallest step above the start. If the band ended at 100
    // and the smallest step were 1, the start could be 99 at most and the stop would still have
    // 100 to take.
    ExchangeInRange(pDX, IDC_FREQ_START, m_dFreqStart, m_fMin, m_fMax - kSmallestSweepStep);
    // Has to follow the start, since its lower limit uses the start just exchanged.
    ExchangeInRange(pDX, IDC_FREQ_STOP, m_dFreqStop, m_dFreqStart + kSmallestSweepStep, m_fMax);
    // The step may run from the smallest step up to the whole span. With a span equal to the
    // smallest step that leaves a single permitted value; when m_bStepRuleOnlyAboveSmallest is
    // set, such a span lets the step through without limits instead.
    if (!m_bStepRuleOnlyAboveSmallest || m_dFreqStop - m_dFreqStart > kSmallestSweepStep)
        ExchangeInRange(pDX, IDC_FREQ_STEP, m_dFreqStep, kSmallestSweepStep, std::fabs(m_dFreqStop - m_dFreqStart));
    else if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_FREQ_STEP, m_dFreqStep);
    ExchangeLevel(pDX);
    ExchangeTimes(pDX);
    ExchangeCoarseSteps(pDX);
    if (!pDX->m_bFailed)
        plat::DDX_Radio(pDX, IDC_FILTER_BANDPASS, m_nFilterType);
    ExchangeLists(pDX);
}

}  // namespace measurement
