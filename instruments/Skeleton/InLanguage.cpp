// Russian unit names and texts with their English copies.
#include "InLanguage.h"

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

QString InLanguage(const char* russian, const char* english)
{
    return QString::fromUtf8(plat::ResourceLanguage() == plat::Language::english ? english : russian);
}

}  // namespace instr
