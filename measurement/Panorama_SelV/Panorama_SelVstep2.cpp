// CPanorama_SelVstep2: the sweep fields, their bounds, the lists and their refreshes.
#include "Panorama_SelVstep2.h"

#include "DataValidation.h"
#include "InstrumentPairs.h"
#include "PanoramaIds.h"
#include "PanoramaRows.h"
#include "RangeLists.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "StringHelpers.h"
#include "tagSetup.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace zintobar {

namespace {

using namespace measurement;
using plat::DialogControl;

// Pass-band lines, code 3 first: line = 3 - code.
const QStringList kBandLines{QStringLiteral("25 Гц"), QStringLiteral("400 Гц"), QStringLiteral("1.74 кГц"),
                             QStringLiteral("3.1 кГц")};
// Edits the sweep's settings and keeps its lists and limits in step with one another. GiveMembers
// turns stored codes into list lines, and TakeMembers turns them back. In between, OnCommand
// answers a changed unit, full scale or start by reading the fields, adjusting members and lists,
// and writing the fields again. The limits come from the instrument's record in Hz and are held
// here in kHz.
constexpr int kAutoLine = 5;         // "Авто", code 6
// Both the smallest step and the smallest gap between start and stop: 10 Hz.
constexpr double kSmallest = 0.01;  // kHz
// Below these starts (kHz) the widest pass bands are not offered.
constexpr double kWidest = 1.55, kWide = 0.87;

QString AutoLine() { return QString::fromStdString(tessaprim::LS(IDS_RANGE_AUTO)); }

const plat::DialogTemplate& Step2Template()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 144, {}};
        const RowColumns visible{10, 110, 124, 50, 178, 28};
        AddRows(t.items, visible, 8, 16,
                {rows::FreqStart("кГц"), rows::FreqStop("кГц"), rows::FreqStep("кГц"), rows::Time(),
                 panorama::FullScale(), panorama::PassBand()});
        t.items.push_back({DialogControl::combo, IDC_UNIT, {124, 104, 50, 12}, "В\nдБн\nдБм", "V\ndBn\ndBm"});
        // Beyond the right edge: exchanged, never seen.
        AddRows(t.items, {230, 50, 284, 40, 328, 10}, 8, 16, {rows::Wait(), rows::Pause()}, plat::WS_HIDDEN);
        AddWizardButtons(t.items, t.cx, 124, kUnseenBackButton);
        return t;
    }();
    return tmpl;
}

}  // namespace

// The record is kept by reference and read again at each refresh, so it must outlive the dialog.
CPanorama_SelVstep2::CPanorama_SelVstep2(QWidget* parent, const halvorsk::tagSetup& setup)
    : CPanoramaStep(IDD_ORDINARY, parent,
                    {IDC_FREQ_START, IDC_FREQ_STOP, IDC_FREQ_STEP, IDC_FULL_SCALE, IDC_BAND, IDC_WAIT, IDC_TIME}),
      m_setup(setup)
{
}

void CPanorama_SelVstep2::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, Step2Template());
    setWindowTitle(TemplateText("Настройка параметров измерения панорамы с помощью селективного вольтметра, Шаг %d из ...",
                                "Panorama measurement with the selective voltmeter, step %d of ..."));
    SetListLines(*this, IDC_TIME, TimeLines());
    SetListLines(*this, IDC_BAND, kBandLines);
    // "Авто" is added here for either model; OnInitDialog soon replaces this list through
    // OnCbnKillfocusOutInfo, which knows the unit and the model.
    SetListLines(*this, IDC_FULL_SCALE, ScaleLines(MeterGroup::selectiveVoltmeter, unitVolt) << AutoLine());
    // With this the scales change as soon as the unit list closes, not only when the focus leaves
    // it.
    NotifyOnChoice(*this, IDC_UNIT, CBN_CLOSEUP);
}

void CPanorama_SelVstep2::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
    m_nUnit = s.m_nUnit;
    m_dFreqStart = s.m_dFreqStart;
    m_dFreqStop = s.m_dFreqStop;
    m_dFreqStep = s.m_dFreqStep;
    m_dPause = s.m_dPause;
    m_dWait = s.m_dWait;
    m_nBand = 3 - s.m_nBand;
    m_nRange = s.m_nRange - 1;
    m_nTimeIndex = s.m_nTimeIndex;
}

void CPanorama_SelVstep2::TakeMembers(CMeasureSettings& s, int&) const
{
    s.m_nUnit = m_nUnit;
    s.m_dFreqStart = m_dFreqStart;
    s.m_dFreqStop = m_dFreqStop;
    s.m_dFreqStep = m_dFreqStep;
    s.m_dPause = m_dPause;
    s.m_dWait = m_dWait;
    s.m_nBand = m_nBand >= 0 && m_nBand <= 3 ? 3 - m_nBand : 3;
    s.m_nRange = m_nRange + 1;
    s.m_nTimeIndex = m_nTimeIndex;
}

plat::BOOL CPanorama_SelVstep2::OnInitDialog()
{
    m_fMax = m_setup.m_dSelVFreqMax / 1000.0;
    m_fMin = m_setup.m_dSelVFreqMin / 1000.0;
    // The limits start at 0, so they are set and the frequencies fitted to them before the base
    // opens the dialog and the exchange uses them.
    m_dFreqStart = std::max(m_dFreqStart, m_fMin);
    m_dFreqStop = std::min(m_dFreqStop, m_fMax);
    CPanoramaStep::OnInitDialog();
    SetMinMaxF();
    OnCbnKillfocusOutInfo();
    FormatCaption();
    return plat::TRUE;
}

// Changes members and the band list but not the frequency fields; OnCbnKillfocusPredelU therefore
// reads the fields before the call and writes them after. With "Авто" on the newer model a start
// of 1 kHz becomes 5, and SetBandLines then sees 5.
void CPanorama_SelVstep2::SetMinMaxF()
{
    m_fMax = m_setup.m_dSelVFreqMax / 1000.0;
    const bool fromFive = m_setup.m_bNewHF25 && (m_nRange == 4 || m_nRange == kAutoLine);
    m_fMin = fromFive ? 5.0 : m_setup.m_dSelVFreqMin / 1000.0;
    m_dFreqStart = std::max(m_dFreqStart, m_fMin);
    m_dFreqStop = std::min(m_dFreqStop, m_fMax);
    SetBandLines(m_dFreqStart);
}

void CPanorama_SelVstep2::SetBandLines(double start)
{
    auto* list = Item<QComboBox>(IDC_BAND);
    if (!list)
        return;
    if (start < kWidest) {
        if (list->count() > 3)
            list->removeItem(list->count() - 1);
        m_nBand = std::min(m_nBand, 2);
    }
    if (start < kWide) {
        if (list->count() > 2)
            list->removeItem(list->count() - 1);
        m_nBand = std::min(m_nBand, 1);
    } else if (list->count() <= 2) {
        list->addItem(kBandLines[2]);
    }
    if (start >= kWidest && list->count() <= 3)
        list->addItem(kBandLines[3]);
    list->setCurrentIndex(m_nBand);
}

void CPanorama_SelVstep2::OnCbnKillfocusOutInfo()
{
    UpdateData(plat::TRUE);
    QStringList lines;
    if (m_nUnit >= unitVolt && m_nUnit <= unitDBm)
        lines = ScaleLines(MeterGroup::selectiveVoltmeter, m_nUnit);
    if (!lines.isEmpty() && m_setup.m_bNewHF25)
        lines << AutoLine();
    SetListLines(*this, IDC_FULL_SCALE, lines);
    if (!m_setup.m_bNewHF25 && m_nRange == kAutoLine)
        m_nRange = kAutoLine - 1;
    UpdateData(plat::FALSE);
}

void CPanorama_SelVstep2::OnCbnKillfocusPredelU()
{
    UpdateData(plat::TRUE);
    SetMinMaxF();
    UpdateData(plat::FALSE);
}

plat::BOOL CPanorama_SelVstep2::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    if (id == IDC_UNIT && (code == CBN_CLOSEUP || code == plat::EN_KILLFOCUS)) {
        OnCbnKillfocusOutInfo();
        return plat::TRUE;
    }
    if ((id == IDC_FULL_SCALE || id == IDC_FREQ_START) && code == plat::EN_KILLFOCUS) {
        OnCbnKillfocusPredelU();
        return plat::TRUE;
    }
    return CPanoramaStep::OnCommand(wParam, lParam);
}

// Start, stop and step must keep this order, since each range uses the values exchanged before it:
// with start 10 and stop 50, stop may not be below 10.01 and the step lies between 0.01 and 40.
void CPanorama_SelVstep2::DoDataExchange(plat::CDataExchange* pDX)
{
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_PAUSE, m_dPause);
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_WAIT, m_dWait);
    DDX_CBIndex(pDX, IDC_BAND, m_nBand);
    DDX_CBIndex(pDX, IDC_FULL_SCALE, m_nRange);
    DDX_TextInRange(pDX, IDC_FREQ_START, m_dFreqStart, m_fMin, m_fMax - kSmallest);
    DDX_TextInRange(pDX, IDC_FREQ_STOP, m_dFreqStop, m_dFreqStart + kSmallest, m_fMax);
    DDX_TextInRange(pDX, IDC_FREQ_STEP, m_dFreqStep, kSmallest, std::fabs(m_dFreqStop - m_dFreqStart));
    DDX_CBIndex(pDX, IDC_TIME, m_nTimeIndex);
    DDX_CBIndex(pDX, IDC_UNIT, m_nUnit);
}

}  // namespace zintobar
