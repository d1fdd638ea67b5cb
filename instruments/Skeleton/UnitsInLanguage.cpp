// Russian unit names and their English copies.
#include "UnitsInLanguage.h"

#include "platform/resources.h"

#include <utility>

namespace instr {

QString UnitsInLanguage(QString text)
{
    if (plat::ResourceLanguage() != plat::Language::english)
        return text;
    // The longer units first, so that "кГц" is not taken for "Гц".
    static const std::pair<const char*, const char*> kUnits[] = {
        {"МГц", "MHz"}, {"кГц", "kHz"}, {"Гц", "Hz"}, {"мВ", "mV"}, {"мА", "mA"}, {"мA", "mA"},
        {"дБн", "dBn"}, {"дБм", "dBm"}, {"мс", "ms"}, {"В", "V"}, {"А", "A"}, {"с", "s"},
    };
    for (const auto& [russian, english] : kUnits)
        text.replace(QString::fromUtf8(russian), QString::fromLatin1(english));
    return text;
}

}  // namespace instr
