// The caption and the scheme: the template's one picture, whatever the model.
#include "Oper_LMultstep2.h"

#include "SchemePicture.h"

namespace cindrafel {

COper_LMultstep2::COper_LMultstep2(const CPluginHost& host, QWidget* parent)
    : CSelfTestSchemeStep(host, "Настройка параметров теста генератор НЧ - НЧ мультиметр, Шаг %d из ...",
                          [](bool) { return calibframe::WiringScheme({{"Выход источника опертока", "Вход U НЧ мультиметра"}}, true); },
                          1147, parent)
{
}

}  // namespace cindrafel
