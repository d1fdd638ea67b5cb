// The caption and the scheme: the wiring for the instrument's model.
#include "HGen_SelVstep2.h"

#include "SchemePicture.h"

namespace vendrosk {

CHGen_SelVstep2::CHGen_SelVstep2(const CPluginHost& host, QWidget* parent)
    : CSelfTestSchemeStep(host, "Настройка параметров теста генератор ВЧ - селективный вольтметр, Шаг %d из ...",
                          [](bool wideBand) { return calibframe::WiringScheme({{"Выход ВЧ генератора", "Вход селективного вольтметра"}}, wideBand); },
                          1137, parent)
{
}

}  // namespace vendrosk
