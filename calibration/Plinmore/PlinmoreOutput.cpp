// Template 1213 and its variant data.
#include "PlinmoreOutput.h"

#include "MultimeterOutput.h"
#include "PlinmoreIds.h"
#include "ZemilMessages.h"

namespace plinmore {

// Builds the variant of the reading dialog on the first call and returns the same object
// afterwards. The layout is made from the control ids and the variant from both, so the three
// statics must keep this order; being static, they outlast the caller's reference.
const calibframe::OutputDialogVariant& PlinmoreOutput()
{
    static const calibframe::MultimeterOutputControls controls = {
        IDC_OUT_FREQUENCY_LABEL, IDC_OUT_FREQUENCY, IDC_OUT_QUANTITY, IDC_OUT_VALUE, IDC_OUT_ATTENTION,
        IDC_OUT_READING, IDC_OUT_SPINNER, IDC_OUT_SKIP, IDC_OUT_POLARITY, "70 Гц±2,5%", true};
    static const plat::DialogTemplate layout = calibframe::MultimeterOutputTemplate(controls);
    static const calibframe::OutputDialogVariant variant =
        calibframe::MultimeterOutputVariant(IDD_OUTPUT, UM_LFMULT, controls, layout);
    return variant;
}

}  // namespace plinmore
