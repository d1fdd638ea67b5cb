// The limit table of the selective-voltmeter calibrations, a cell's target curve and its level text.
#include "SelVCell.h"

#include "ConvertedLabel.h"

namespace calibframe {

namespace {

// Finds, for a cell, the limit's constants and the curve its measurement belongs to. The limit
// gives the decade, the mode the record, and the band and frequency slot the curve inside it; the
// references returned lead into the application's own records, so a write through them changes
// those directly.
const SelVLimit kLimits[kSelVLimits] = {
    {"10 мВ", 0.01, 1, 0, "10mV"},
    {"100 мВ", 0.1, 2, 1, "100mV"},
    {"1 В", 1.0, 3, 2, "1V"},
    {"10 В", 10.0, 4, 3, "10V"},
    {"100 В", 100.0, 5, 4, "100V"},
    {"100 мВ < 10%", 0.01, 2, 1, "100mV < 10%"},
    {"1 В < 10%", 0.1, 3, 2, "1V < 10%"},
    {"10 В < 10%", 1.0, 4, 3, "10V < 10%"},
    {"100 В < 10%", 10.0, 5, 4, "100V < 10%"},
    {"префильтр 1 В", 0.1, 2, 2, "1V anadigma"},
    {"префильтр 10 В", 1.0, 3, 3, "10V anadigma"},
    {"префильтр 100 В", 10.0, 4, 4, "100V anadigma"},
};

int FrequencySlot(const SelVCell& cell)
{
    if (!cell.singleFrequency)
        return cell.row >= 0 && cell.row < 5 ? cell.row : 0;
    // Limits 2, 6 and 9 share decade 2; slots 1, 2 and 0 keep their curves from overwriting one
    // another.
    if (cell.limit >= 5 && cell.limit <= 8)
        return 2;
    return IsPrefilterLimit(cell.limit) ? 0 : 1;
}

}  // namespace

const SelVLimit& SelVLimitOf(int limit)
{
    return kLimits[limit >= 0 && limit < kSelVLimits ? limit : 0];
}

halvorsk::tagUBRENNOL_W& CellDecade(CHollcarnAppBase& app, const SelVCell& cell)
{
    halvorsk::tagSELV& record = cell.mode == 2 ? app.m_SelVWide : app.m_SelV;
    return record.m_Range[SelVLimitOf(cell.limit).decade];
}

halvorsk::tagCALIBR& CellCurve(CHollcarnAppBase& app, const SelVCell& cell, int band)
{
    return CellDecade(app, cell).m_Band[band].m_Calibr[FrequencySlot(cell)];
}

std::string SelVLevelText(double level)
{
    // Zero falls under this bound and is worded as a short circuit.
    if (ConvertedValue(level) < 0.000001)
        return "0Вэфф (закоротка)";
    return ConvertedLabel(level, "%10.1f", "Вэфф±1%");
}

}  // namespace calibframe
