// The units in the texts the windows write themselves ("10 мВ", "20 Гц - 24 кГц", a reading),
// in the language of the resources in force: with the English resources "10 mV",
// "20 Hz - 24 kHz".
#pragma once

#include <QString>

namespace instr {

QString UnitsInLanguage(QString text);

}  // namespace instr
