// The caption and the scheme: the wiring for the instrument's model.
#include "HGen_HMultstep2.h"

#include "SchemePicture.h"

namespace trennavel {

CHGen_HMultstep2::CHGen_HMultstep2(const CPluginHost& host, QWidget* parent)
    : CSelfTestSchemeStep(host, "Настройка параметров теста генератор ВЧ - ВЧ мультиметр, Шаг %d из ...",
                          [](bool wideBand) { return calibframe::WiringScheme({{"Выход ВЧ генератора", "Вход U ВЧ мультиметра"}}, wideBand); },
                          1147, parent)
{
}

}  // namespace trennavel
