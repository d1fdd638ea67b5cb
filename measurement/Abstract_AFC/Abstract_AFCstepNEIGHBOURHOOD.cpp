// CAbstract_AFCstepNEIGHBOURHOOD: the neighbourhood kept inside the band as it opens.
#include "Abstract_AFCstepNEIGHBOURHOOD.h"

#include "Abstract_AFCIds.h"
#include "WizardStep.h"

namespace nimbrocal {

// Runs the sweep step whose range is given as a centre and a width. On opening, the base class
// fills the members first, then a range that leaves the band is replaced by one around its middle;
// leaving by the back button goes around the base class's command handling.
CAbstract_AFCstepNEIGHBOURHOOD::CAbstract_AFCstepNEIGHBOURHOOD(QWidget* parent, const measurement::StepEnvironment& env)
    : measurement::CNeighbourhoodStep(IDD_NEIGHBOURHOOD, parent, {env.setup, env.outInfo, HelpOf(IDD_NEIGHBOURHOOD)})
{
}

plat::BOOL CAbstract_AFCstepNEIGHBOURHOOD::OnInitDialog()
{
    measurement::CNeighbourhoodStep::OnInitDialog();
    // m_dFreqStart is the centre and m_dFreqStop the full width here, so half the width is tested
    // on each side. For a band of 24 to 2500 kHz, centre 2000 with width 1500 reaches 2750 and is
    // replaced by 1262 and 1238.
    if (m_dFreqStart + m_dFreqStop / 2 > m_fMax || m_dFreqStart - m_dFreqStop / 2 < m_fMin) {
        m_dFreqStart = (m_fMax + m_fMin) / 2;
        m_dFreqStop = m_fMax - m_dFreqStart;
        UpdateData(plat::FALSE);
    }
    return plat::TRUE;
}

plat::BOOL CAbstract_AFCstepNEIGHBOURHOOD::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::LOWORD(wParam) == measurement::IDC_BACK && plat::HIWORD(wParam) == plat::BN_CLICKED) {
        // Members go back to the controls, so typed text not yet taken over is dropped and not
        // validated.
        UpdateData(plat::FALSE);
        EndDialog(measurement::IDBACK);
        return plat::TRUE;
    }
    return measurement::CNeighbourhoodStep::OnCommand(wParam, lParam);
}

}  // namespace nimbrocal
