// The panorama's settings block and its text form.
#include "PanoramaFiles.h"

#include "platform/text.h"

namespace zintobar {

namespace {

// Ties the panorama's settings to their places in the saved block and writes a graph out as
// labelled text. PanoramaSlots hands out pointers into the three objects it is given, so these
// have to outlive the list it returns. FormatPanoramaText works from the key and a graph block
// alone and needs none of the settings.
constexpr int kPairs = 5;
constexpr int kProcedures = 4;
constexpr int kFilterTypes = 2;
constexpr int kBands = 4;

}  // namespace

measurement::SettingSlots PanoramaSlots(measurement::CMeasureSettings& s, measurement::CSettingsBlockMembers& m,
                                        PanoramaSweepState& x)
{
    // The entries carry no names, so position alone tells them apart: one moved, added or dropped
    // shifts the meaning of those after it.
    return {
        {&s.m_nPair, kPairs}, {&s.m_nProcedure, kProcedures}, {&m.m_nStep}, {&x.back}, {&m.m_nMode},
        {&s.m_dFreqStart}, {&s.m_dFreqStop}, {&s.m_dFreqStep}, {&s.m_nCoarseSteps}, {&s.m_nFilterType, kFilterTypes},
        {&s.m_nBand, kBands}, {&s.m_nRange}, {&s.m_dPause}, {&s.m_dWait}, {&x.udFreqMax}, {&x.udFreqMin},
        {&x.pointCounter}, {&x.currentFreq}, {&x.reserved[0]}, {&x.reserved[1]}, {&x.reserved[2]},
        {&x.autoPhase}, {&x.autoStop}, {&x.copyStart}, {&x.copyStop}, {&x.copyStep}, {&x.extremumFreq},
        {&x.busy}, {&x.extremumThreshold}, {&m.m_bRefineKept},
    };
}

std::string FormatPanoramaText(const std::string& key, const measurement::GraphBlock& g)
{
    std::string out = key + "\r\n";
    // The label follows the number without a space, and the width is a minimum: 1.5 gives five
    // spaces, then 1.500Peregruz, while a longer number widens the field.
    out += plat::Format("%10.3f", g.peregruz) + "Peregruz\r\n";
    out += plat::Format("%10.3f", g.indikator) + "Indikator\r\n";
    out += plat::Format("%10.5f", g.predel) + "Predel\r\n";
    out += plat::Format("%12d", g.colorPeregruz) + "ColorPeregruz\r\n";
    out += plat::Format("%12d", g.colorIndikator) + "ColorIndikator\r\n";
    out += plat::Format("%12d", g.color) + "Color\r\n";
    out += plat::Format("%2d", int(g.scaleX)) + "Nx\r\n";
    out += plat::Format("%2d", int(g.scaleY)) + "Ny\r\n";
    out += plat::Format("%0.5f", g.minX) + "min X\r\n";
    out += plat::Format("%0.5f", g.maxX) + "max X\r\n";
    out += plat::Format("%0.5f", g.minY) + "min Y\r\n";
    out += plat::Format("%0.5f", g.maxY) + "max Y\r\n";
    // A point (24000, 0.5) becomes 24000.0000000000, two spaces, a colon and 0.5000000000. With no
    // points the text ends at the max Y line.
    for (const auto& [x, y] : g.points)
        out += plat::Format("%0.10f  :", x) + plat::Format("%0.10f", y) + "\r\n";
    return plat::ToCp1251(out);
}

}  // namespace zintobar
