// Step 3, the run: the grid of the HF generator's calibration frequencies (columns) and levels
// (rows) for the model and the output; per ticked point the generator gets the column's
// frequency and the adjustment dialog the level; the coefficient goes to the column's block of
// the HF generator record (block 3 for the additional output).
#pragma once

#include "GeneratorCalibrationRun.h"

namespace varquent {

class CVarquentstep3_1 : public calibframe::CGeneratorCalibrationRun {
public:
    CVarquentstep3_1(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int output,
                     QWidget* parent = nullptr);

    int m_nOutput;

protected:
    void InitGrid() override;
    void SendStartCommands() override;
    double& PreparePoint(int c, int r, calibframe::CDlgOutputAdjustment& dialog) override;
    calibframe::AdjustmentVariant Adjustment() const override;

private:
    // Both model flags set and the additional output chosen.
    bool Additional() const;
    double TopLevel() const;
    void ArrangeColumns();
};

}  // namespace varquent
