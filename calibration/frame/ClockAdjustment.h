// The coefficient adjustment of the master-oscillator calibrations, dialog 1203, on the nominal
// frequency: each spin click steps the coefficient by the settings' step (per cent), a value
// outside the clamp becomes 1.0. The generators' form sends CMD_SET_FREQ_CALIBR with the
// frequency times the coefficient; the meters' form sends nothing and shows the HF multimeter's
// uncorrected frequency times the coefficient, polled at the meter's measuring time.
#pragma once

#include "DlgOutputAdjustment.h"
#include "PluginHost.h"

namespace calibframe {

// caption: the template's; tooltipId: the string of the coefficient edit's tip.
AdjustmentVariant GeneratorFrequencyAdjustment(const char* caption, const halvorsk::tagSetup& setup, double minimum,
                                               double maximum, unsigned tooltipId);
AdjustmentVariant MeterFrequencyAdjustment(const CPluginHost& host, unsigned tooltipId);

// The HF multimeter's answer to the poll shown on the coefficient's row: lParam / 100 Hz, at
// most twice the HF band's top, times the coefficient, "%10.3f Гц".
std::string MeterFrequencyText(plat::LPARAM lParam, double coefficient, double hfFreqMax);

}  // namespace calibframe
