// CPanorama_SelVstepNEIGHBOURHOOD: the centre, width and step, the pass band, and the span check.
#include "Panorama_SelVstepNEIGHBOURHOOD.h"

#include "MeasurementHelpers.h"
#include "PanoramaIds.h"
#include "PanoramaRows.h"
#include "StepControls.h"
#include "StepTemplate.h"
#include "platform/ui.h"

namespace zintobar {

namespace {

using namespace measurement;

// Built on the first call and kept for the life of the program, so every instance of the dialog
// shares one template.
const plat::DialogTemplate& NeighbourhoodTemplate()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 147, {}};
        AddRows(t.items, {10, 110, 124, 50, 178, 28}, 6, 16,
                {rows::Centre("кГц"), rows::Width("кГц"), rows::FreqStep("кГц"), panorama::FullScale(),
                 panorama::PassBand(), rows::Wait(), rows::Pause()});
        AddWizardButtons(t.items, t.cx, 127, kAllButtons);
        return t;
    }();
    return tmpl;
}

}  // namespace

CPanorama_SelVstepNEIGHBOURHOOD::CPanorama_SelVstepNEIGHBOURHOOD(QWidget* parent)
    : CPanorama_SelVstepNEIGHBOURHOOD(IDD_NEIGHBOURHOOD, parent)
{
}

// Derived steps come in here with their own template id and so reuse the members and exchange
// helpers of this class.
CPanorama_SelVstepNEIGHBOURHOOD::CPanorama_SelVstepNEIGHBOURHOOD(plat::UINT templateId, QWidget* parent)
    : CPanoramaStep(templateId, parent)
{
}

void CPanorama_SelVstepNEIGHBOURHOOD::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, NeighbourhoodTemplate());
    setWindowTitle(TemplateText("Настройка параметров снятия панорамы с помощью селективного вольтметра, Шаг %d из ...",
                                "Panorama around a frequency with the selective voltmeter, step %d of ..."));
    SetListLines(*this, IDC_FULL_SCALE, {"10 мВ", "100 мВ", "1 В", "10 В", "100 В"});
    // The line's position in this list is the pass-band code itself, because the exchange stores
    // the selected index in m_nBand. Reordering the lines would change the meaning of stored
    // codes.
    SetListLines(*this, IDC_BAND, BandLines());
}

// The settings' start and stop fields hold the centre and the width at this step, and they are
// copied without conversion.
void CPanorama_SelVstepNEIGHBOURHOOD::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    m_nMode = mode;
    m_nStep = step;
    m_nPair = s.m_nPair;
    m_dFreqStart = s.m_dFreqStart;
    m_dFreqStop = s.m_dFreqStop;
    m_dFreqStep = s.m_dFreqStep;
    m_nBand = s.m_nBand;
    m_nRange = s.m_nRange;
    m_dPause = s.m_dPause;
    m_dWait = s.m_dWait;
}

// Hands back what GiveMembers took, except the pair and the mode, which this step leaves as they
// are. Start and stop still carry centre and width, so whoever reads them next must know that.
void CPanorama_SelVstepNEIGHBOURHOOD::TakeMembers(CMeasureSettings& s, int&) const
{
    s.m_dFreqStart = m_dFreqStart;
    s.m_dFreqStop = m_dFreqStop;
    s.m_dFreqStep = m_dFreqStep;
    s.m_nBand = m_nBand;
    s.m_nRange = m_nRange;
    s.m_dPause = m_dPause;
    s.m_dWait = m_dWait;
}

plat::BOOL CPanorama_SelVstepNEIGHBOURHOOD::OnInitDialog()
{
    CPanoramaStep::OnInitDialog();
    FormatCaption();
    return plat::TRUE;
}

// The caller names the controls for the first two members, so a derived step can bind them to
// other fields. Once one field fails, the later ones are skipped and their members keep their
// former values.
void CPanorama_SelVstepNEIGHBOURHOOD::ExchangeFrequencies(plat::CDataExchange* pDX, int first, int second)
{
    for (const auto& [id, member] : {std::pair{first, &m_dFreqStart}, {second, &m_dFreqStop},
                                     {int(IDC_FREQ_STEP), &m_dFreqStep}})
        if (!pDX->m_bFailed)
            plat::DDX_Text(pDX, id, *member);
}

void CPanorama_SelVstepNEIGHBOURHOOD::ExchangeBandAndTimes(plat::CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_BAND, m_nBand);
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_PAUSE, m_dPause);
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_WAIT, m_dWait);
}

void CPanorama_SelVstepNEIGHBOURHOOD::DoDataExchange(plat::CDataExchange* pDX)
{
    ExchangeFrequencies(pDX, IDC_CENTRE, IDC_WIDTH);
    ExchangeBandAndTimes(pDX);
}

void CPanorama_SelVstepNEIGHBOURHOOD::OnSpanCheck()
{
    UpdateData(plat::TRUE);
    // The check takes band edges, so centre and width are converted in locals and the members stay
    // untouched: centre 100 and width 20 give 90 to 110. A zero result disables the OK button.
    double start = m_dFreqStart - m_dFreqStop / 2, stop = m_dFreqStart + m_dFreqStop / 2;
    EnableDlgItem(plat::IDOK, halvorsk::CheckFreqParam(start, stop, m_dFreqStep) != 0);
}

plat::BOOL CPanorama_SelVstepNEIGHBOURHOOD::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    // Only leaving one of the three frequency fields triggers the check, not each keystroke. Other
    // commands, and all of them when SpanChecked() is false, go to the base class.
    if (SpanChecked() && plat::HIWORD(wParam) == plat::EN_KILLFOCUS
        && (id == IDC_CENTRE || id == IDC_WIDTH || id == IDC_FREQ_STEP)) {
        OnSpanCheck();
        return plat::TRUE;
    }
    return CPanoramaStep::OnCommand(wParam, lParam);
}

}  // namespace zintobar
