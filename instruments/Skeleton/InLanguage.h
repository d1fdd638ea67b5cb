// Texts in the language of the resources in force, for what the plug-ins write themselves: the
// units in a text the windows make ("10 мВ", "20 Гц - 24 кГц", a reading; with the English
// resources "10 mV", "20 Hz - 24 kHz"), and the texts of the dialogs they lay out in code.
#pragma once

#include <QString>

namespace instr {

QString UnitsInLanguage(QString text);
// The Russian text, or its English copy when the English resources are chosen (both UTF-8).
QString InLanguage(const char* russian, const char* english);

}  // namespace instr
