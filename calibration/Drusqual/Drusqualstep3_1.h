// Step 3, the run of one range: the 5 V range on template 1203 (three frequency columns) or the
// 75 V range on template 1209 (one column); per ticked point, column by column from the lowest
// level, the LF generator gets the column's frequency and the adjustment dialog the level; the
// coefficient goes to the column's block of the LF generator record (block 4 for 75 V).
#pragma once

#include "GeneratorCalibrationRun.h"

namespace drusqual {

class CDrusqualstep3_1 : public calibframe::CGeneratorCalibrationRun {
public:
    // range: 0 the 5 V range, 1 the 75 V range.
    CDrusqualstep3_1(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int range,
                     QWidget* parent = nullptr);

    int m_nRange;

protected:
    void InitGrid() override;
    void SendStartCommands() override;
    double& PreparePoint(int c, int r, calibframe::CDlgOutputAdjustment& dialog) override;
    calibframe::AdjustmentVariant Adjustment() const override;

private:
    double TopLevel() const;
    // The frequency of column c (Hz) and its block of the record.
    double ColumnFrequency(int c) const;
    int Columns() const { return m_nRange == 0 ? 3 : 1; }
};

}  // namespace drusqual
