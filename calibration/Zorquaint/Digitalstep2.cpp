// The caption and pictures 1005 / 1006 of the scheme step.
#include "Digitalstep2.h"

#include "SchemePicture.h"

namespace zorquaint {

// Supplies the base scheme step with a caption, whose %d is left for the step number, and a
// callback that builds the wiring picture. The two terminal pairs are fixed; only the wideBand
// argument varies the scheme.
CDigitalstep2::CDigitalstep2(const CPluginHost& host, QWidget* parent)
    : CSelfTestSchemeStep(host, "Настройка параметров теста цифр. входы-выходы, Шаг %d из ...",
                          [](bool wideBand) {
                              return calibframe::WiringScheme({{"Контактный выход К1", "Дискретный вход D1"},
                                                               {"Контактный выход К2", "Дискретный вход D2"}},
                                                              wideBand);
                          },
                          1147, parent)
{
}

}  // namespace zorquaint
