// CPanorama_SelVstep21: the procedure step with the panorama's caption.
#include "Panorama_SelVstep21.h"

#include "PanoramaIds.h"

namespace zintobar {

// Gives the shared procedure step the panorama's wording and help topic; the back flag is set in
// the body because a base class's member cannot stand in the initializer list.
CPanorama_SelVstep21::CPanorama_SelVstep21(QWidget* parent)
    : measurement::CProcedureStep(
          IDD_PROCEDURE, parent, IDH_PANORAMA,
          {102, "Настройка параметров измерения панорамы с помощью селективного вольтметра, Шаг 2 из ...",
           "Panorama measurement with the selective voltmeter, step 2 of ...", "Выберите процедуру снятия панорамы",
           "Choose the panorama procedure"})
{
    m_bBackThroughOK = true;
}

}  // namespace zintobar
