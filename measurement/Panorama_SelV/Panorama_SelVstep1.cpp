// CPanorama_SelVstep1: the panorama wizard's lines for the framework's pair step.
#include "Panorama_SelVstep1.h"

#include "PanoramaIds.h"

namespace zintobar {

namespace {

// Supplies the captions, the help topic and the list of instrument pairs to the shared pair step,
// which does the work. The number beside each name equals its line, 0 to 4, so reordering lines
// means renumbering them.
measurement::PairList PanoramaPairs()
{
    return {"Настройка параметров измерения панорамы, Шаг 1 из ...", "Panorama measurement settings, step 1 of ...",
            "Выберите какую пару приборов задействовать :", "Choose the pair of instruments to use:",
            {{"ГВЧ/селективник", 0}, {"ГВЧ/ВЧ вольтметр", 1}, {"ГВЧ/ВЧ амперметр", 2}, {"ГНЧ/НЧ вольтметр", 3},
             {"ГНЧ/НЧ амперметр", 4}}};
}

}  // namespace

CPanorama_SelVstep1::CPanorama_SelVstep1(QWidget* parent)
    : measurement::CPairStep(IDD_PAIR, parent, IDH_PANORAMA, PanoramaPairs())
{
}

}  // namespace zintobar
