// Plinmore's reading dialog: the frame's reading output dialog on template 1213, reading the LF
// multimeter, with the quantity label and the polarity warning of the "+" calibration.
#pragma once

#include "DlgOutputForCalibration.h"

namespace plinmore {

const calibframe::OutputDialogVariant& PlinmoreOutput();

class CDlgOutputForCalibration : public calibframe::CDlgOutputForCalibration {
public:
    explicit CDlgOutputForCalibration(QWidget* parent = nullptr)
        : calibframe::CDlgOutputForCalibration(PlinmoreOutput(), parent)
    {
    }
};

}  // namespace plinmore
