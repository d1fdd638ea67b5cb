// The caption and pictures 1003 / 1004 of the scheme step.
#include "LGen_LMultstep2.h"

#include "SchemePicture.h"

namespace solvethic {

// Gives the base scheme step its caption and a callback that draws a single wire, from the LF
// generator's output to the LF multimeter's U input, for the model passed in.
CLGen_LMultstep2::CLGen_LMultstep2(const CPluginHost& host, QWidget* parent)
    : CSelfTestSchemeStep(host, "Настройка параметров теста генератор НЧ - НЧ мультиметр, Шаг %d из ...",
                          [](bool wideBand) {
                              return calibframe::WiringScheme({{"Выход НЧ генератора", "Вход U НЧ мультиметра"}},
                                                              wideBand);
                          },
                          1147, parent)
{
}

}  // namespace solvethic
