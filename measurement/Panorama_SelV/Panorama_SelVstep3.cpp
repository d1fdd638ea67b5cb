// CPanorama_SelVstep3: the scheme step with the model's picture (1114 newer, 1113 older).
#include "Panorama_SelVstep3.h"

#include "PanoramaIds.h"
#include "PanoramaScheme.h"
#include "tagSetup.h"

namespace zintobar {

// Gives the shared scheme step its layout, captions and the picture for the model. The record is
// read only during construction, so no reference to it is kept; the caption's %d leaves the step
// number open.
CPanorama_SelVstep3::CPanorama_SelVstep3(QWidget* parent, const halvorsk::tagSetup& setup)
    : measurement::CSchemeStep(
          IDD_SCHEME, parent, IDH_PANORAMA,
          {349, 216, IDC_SCHEME, {8, 18, 333, 169}, 195,
           "Настройка параметров измерения панорамы с помощью селективного вольтметра, Шаг %d из ...",
           "Panorama measurement with the selective voltmeter, step %d of ..."},
          PanoramaScheme(setup.m_bNewHF25 != 0))
{
    m_bBackThroughOK = true;
}

}  // namespace zintobar
