// The built-in generator tables of the frame: measured levels for every pair of level words,
// read from the instrument data file and sorted by level for the small-level look-ups.
#include "MainFrame.h"

#include "HollcarnApp.h"
#include "coefficients/InstrumentData.h"
#include "platform/text.h"

using halvorsk::CCALIBR_K1_K2_Uout;

namespace {

constexpr int kLfTables = 16;
constexpr int kHfTables = 6;

// Appends the tables "<prefix>1" ... "<prefix><count>" of the file: K2 the table, K1 the position.
void AppendTables(const CInstrumentData& data, const char* prefix, int count,
                  std::vector<CCALIBR_K1_K2_Uout>& points)
{
    for (int table = 1; table <= count; ++table) {
        const std::vector<double>& values = data.Values(plat::Format("%s%d", prefix, table));
        for (size_t k1 = 0; k1 < values.size(); ++k1)
            points.emplace_back(values[k1], long(k1), long(table));
    }
}

}  // namespace

void CMainFrame::FillGeneratorTables(const std::string& path)
{
    CInstrumentData data;
    data.Load(path.empty() ? CInstrumentData::DataFolder() + "generator_tables.txt" : path);
    m_pApp->m_arrLGenTable.clear();
    m_pApp->m_arrHGenTable.clear();
    AppendTables(data, "LF", kLfTables, m_pApp->m_arrLGenTable);
    AppendTables(data, "HF", kHfTables, m_pApp->m_arrHGenTable);
    SortCalibPoints(m_pApp->m_arrLGenTable);
    SortCalibPoints(m_pApp->m_arrHGenTable);
}

// A Shell sort with halving gaps; entries of equal level keep their places within a pass.
void CMainFrame::SortCalibPoints(std::vector<CCALIBR_K1_K2_Uout>& points)
{
    const long n = long(points.size());
    for (long gap = n / 2; gap > 0; gap /= 2)
        for (long i = gap; i < n; ++i)
            for (long j = i - gap; j >= 0 && points[j + gap].m_dUout < points[j].m_dUout; j -= gap)
                std::swap(points[j], points[j + gap]);
}
