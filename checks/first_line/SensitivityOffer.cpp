// The sensitivity check's Uч осн offered in millivolts.
#include "SensitivityOffer.h"

#include "PageProtocolView.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <cstdlib>

// Reads the stored voltage, asks about it in millivolts and hands it back in volts; without a
// usable value or a Yes the caller gets nullopt.
std::optional<double> OfferedBasicSensitivity(const CPageProtocolView& protocol, int sensitivityType)
{
    const double found = std::atof(protocol.Cell(sensitivityType, 1).c_str());
    // Empty or non-numeric text ends here too, since atof gives 0 for it.
    if (found <= 0.0)
        return std::nullopt;
    const std::string question = plat::Format(
        "В проверке 'Проверка чувствительности приемника' была измерена Uч осн = %0.1f мВ. Использовать значение "
        "в текущей проверке?", found * 1000.0);
    if (plat::AfxMessageBox(question, plat::MB_YESNO) != plat::IDYES)
        return std::nullopt;
    return found;
}
