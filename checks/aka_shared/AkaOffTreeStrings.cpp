// The АКА programs' messages of the checks off their trees.
#include "AkaOffTreeStrings.h"

#include "platform/resources.h"

namespace aka {

// Registers seven Russian message texts in the given module, keyed by number; an id and its text
// must stay paired, since a page that asks by number cannot notice that two texts were swapped.
void AddOffTreeStrings(plat::ResourceModule& resources)
{
    resources.Strings(plat::Language::russian, {
        {32844, "Стрелками вверх, вниз добейтесь двустороннего ограничения по осцилографу"},
        {32845, "Установите напряжение Uпит=220В"},
        {32846, "Установите напряжение 0,8Uпит=176В"},
        {32847, "Установите напряжение 1,1Uпит=242В"},
        {32850, "Подключитесь к гнездам 1_6 дискриминатора"},
        {32851, "Подключитесь к гнездам 1_2 дискриминатора"},
        {32852, "Измените полярность на входе НЧ вольтметра"},
    });
}

}  // namespace aka
