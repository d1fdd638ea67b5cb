// CPanorama_SelVParamAuto: the auto procedure's fields and the filter type.
#include "Panorama_SelVParamAuto.h"

#include "PanoramaIds.h"
#include "PanoramaRows.h"
#include "StepControls.h"
#include "StepTemplate.h"

namespace zintobar {

namespace {

using namespace measurement;
using plat::DialogControl;

// Adds the auto procedure's coarse step count and filter type to the fields taken over from the
// neighbourhood step. GiveMembers copies the settings in, DoDataExchange moves them between
// members and controls, and TakeMembers copies them back out; the first and last call the base
// version before handling the two extra members. The layout is built once, on first use, and
// shared by later dialogs.
const plat::DialogTemplate& ParamAutoTemplate()
{
    static const plat::DialogTemplate tmpl = [] {
        plat::DialogTemplate t{215, 190, {}};
        AddRows(t.items, {10, 110, 124, 50, 178, 28}, 6, 16,
                {rows::FreqStart("кГц"), rows::FreqStop("кГц"), rows::FreqStep("кГц"), rows::CoarseSteps(),
                 panorama::PassBand(), rows::Wait(), rows::Pause()});
        t.items.push_back({DialogControl::group, plat::IDC_STATIC, {10, 120, 195, 42}, "Тип фильтра", "Filter type"});
        t.items.push_back({DialogControl::radio, IDC_FILTER_BANDPASS, {22, 133, 150, 10}, "Полосовой", "Band-pass",
                           plat::WS_GROUP});
        t.items.push_back({DialogControl::radio, IDC_FILTER_BANDSTOP, {22, 146, 150, 10}, "Заградительный", "Band-stop"});
        AddWizardButtons(t.items, t.cx, 170, kAllButtons);
        return t;
    }();
    return tmpl;
}

}  // namespace

CPanorama_SelVParamAuto::CPanorama_SelVParamAuto(QWidget* parent)
    : CPanorama_SelVstepNEIGHBOURHOOD(IDD_AUTO, parent)
{
}

// The controls must exist before SetListLines can fill the band list, so the template is built
// first.
void CPanorama_SelVParamAuto::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, ParamAutoTemplate());
    setWindowTitle(TemplateText("Настройка параметров снятия панорамы в режиме авто, Шаг %d из ...",
                                "Automatic panorama settings, step %d of ..."));
    SetListLines(*this, IDC_BAND, BandLines());
}

void CPanorama_SelVParamAuto::GiveMembers(const CMeasureSettings& s, int mode, int step)
{
    CPanorama_SelVstepNEIGHBOURHOOD::GiveMembers(s, mode, step);
    m_nCoarseSteps = s.m_nCoarseSteps;
    m_nFilterType = s.m_nFilterType;
}

void CPanorama_SelVParamAuto::TakeMembers(CMeasureSettings& s, int& mode) const
{
    CPanorama_SelVstepNEIGHBOURHOOD::TakeMembers(s, mode);
    s.m_nCoarseSteps = m_nCoarseSteps;
    s.m_nFilterType = m_nFilterType;
}

// The coarse count passes through a double, and the cast drops a fraction: 10.7 typed becomes 10.
// After a failed field the member keeps its old count. The radio index counts from
// IDC_FILTER_BANDPASS, which opens the group: 0 is band-pass, 1 band-stop.
void CPanorama_SelVParamAuto::DoDataExchange(plat::CDataExchange* pDX)
{
    ExchangeFrequencies(pDX, IDC_FREQ_START, IDC_FREQ_STOP);
    ExchangeBandAndTimes(pDX);
    double coarse = m_nCoarseSteps;  // a whole number
    if (!pDX->m_bFailed)
        plat::DDX_Text(pDX, IDC_COARSE_STEPS, coarse);
    if (!pDX->m_bFailed)
        m_nCoarseSteps = int(coarse);
    plat::DDX_Radio(pDX, IDC_FILTER_BANDPASS, m_nFilterType);
}

}  // namespace zintobar
