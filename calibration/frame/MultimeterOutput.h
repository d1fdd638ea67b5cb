// The multimeters' form of the reading output dialog: the signal's frequency and its quantity,
// the warning about the reference meter, the reading with its spinner and, for the calibrations
// of direct signals, the polarity warning. Each plug-in passes its own ids, frequency and meter.
#pragma once

#include "DlgOutputForCalibration.h"

namespace calibframe {

struct MultimeterOutputControls {
    int frequencyLabel;  // "частота: " (IDC_STATIC where it is never hidden)
    int frequency;
    int quantity;        // "напряжение:" or "ток:", as the dialog is given
    int value;
    int attention;
    int reading;
    int spinner;
    int skip;
    int polarity = 0;    // the polarity warning's row; 0: the dialog has none
    const char* frequencyText = "";
    bool directSignals = false;  // a direct signal hides the frequency's label and text
};

// The template laid out for these controls; the polarity warning's row, when there is one,
// moves the reading and the buttons down.
plat::DialogTemplate MultimeterOutputTemplate(const MultimeterOutputControls& controls);

// The dialog's variant on that template (which must outlive it), reading `meter`.
OutputDialogVariant MultimeterOutputVariant(plat::UINT templateId, plat::UINT meter,
                                            const MultimeterOutputControls& controls,
                                            const plat::DialogTemplate& layout);

}  // namespace calibframe
