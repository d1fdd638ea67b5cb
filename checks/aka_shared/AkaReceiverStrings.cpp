// The receivers' check names.
#include "AkaReceiverStrings.h"

#include "platform/resources.h"

namespace aka {

// The keys are the check numbers that AkaReceiverProfile lists in m_treeChecks, so a check added
// there needs its name here. The names of 140, 142 and 144 repeat the titles in the receivers'
// rules; change both together.
void AddReceiverStrings(plat::ResourceModule& resources)
{
    resources.Strings(plat::Language::russian, {
        {132, "Файл, предприятие, объект, присоединение"},
        {134, "Проверка изоляции"},
        {135, "Напряжения источников"},
        {154, "Характеристика Rвх ЛФ"},
        {138, "Проверка линейного фильтра"},
        {139, "Параметры команд"},
        {140, "Проверка напряжений чувствительности и предупреждения"},
        {141, "Граничные частоты команд"},
        {142, "Проверка избирательности приемника"},
        {144, "Амплитудная характеристика"},
    });
}

}  // namespace aka
