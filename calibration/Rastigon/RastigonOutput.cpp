// Template 1205 and its variant data.
#include "RastigonOutput.h"

#include "MultimeterOutput.h"
#include "RastigonIds.h"
#include "ZemilMessages.h"

namespace rastigon {

// Supplies the description of the HF multimeter's reading dialog, built once on first use. The
// layout is made from the controls and the variant from both, so the three statics must keep this
// order.
const calibframe::OutputDialogVariant& RastigonOutput()
{
    static const calibframe::MultimeterOutputControls controls = {
        plat::IDC_STATIC, IDC_OUT_FREQUENCY, IDC_OUT_QUANTITY, IDC_OUT_VALUE, IDC_OUT_ATTENTION,
        IDC_OUT_READING, IDC_OUT_SPINNER, IDC_OUT_SKIP, 0, "400 кГц±10%"};
    static const plat::DialogTemplate layout = calibframe::MultimeterOutputTemplate(controls);
    static const calibframe::OutputDialogVariant variant =
        calibframe::MultimeterOutputVariant(IDD_OUTPUT, UM_HFMULT, controls, layout);
    return variant;
}

}  // namespace rastigon
