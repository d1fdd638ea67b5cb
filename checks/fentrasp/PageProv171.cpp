// fentrasp::CPageProv171: the seven points of the transmission band, R1, the HF multimeter's
// readings and the dialog.
#include "PageProv171.h"

#include "EntryEdits.h"
#include "FentraspPageRule.h"
#include "FilterPageItems.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <QLineEdit>

#include <cmath>
#include <cstdlib>

namespace fentrasp {

namespace {

// Turns the two typed band limits into seven test frequencies and the load R1, and hands these to
// the filter sweep of the base class. OnFreqChanged reads the edits and writes the frequencies and
// R1 into m_strCell; PointKHz, FixedPoints, GraphRange and LoadCorrection then work from those
// cells, so the cell text is the shared state. A point's frequency is in the cell of its own
// number and its attenuation seven cells further on. ValidateStart refreshes the cells before the
// base class validates the start.
constexpr int kFirstResult = CPageProv171::kPoints;
constexpr int kR1Cell = 14;
// The upper limit Fв is addressed as kLowCell + 1, so the two cells must stay adjacent.
constexpr int kLowCell = 15;

CFilterSweepRule Page171Rule()
{
    CFilterSweepRule rule;
    rule.meter = CFilterSweepRule::Meter::hfMultimeter;
    rule.ranging = CFilterSweepRule::Ranging::automatic;
    rule.dLevel = 10.0;
    rule.dStartDivisor = rule.dGeneratorDivisor = 200.0;
    rule.dReadDivisor = 500.0;
    rule.dRetuneDivisor = 0.0;  // the generator's own wait is the point's
    rule.bTuneAhead = true;
    rule.pointBounds = {};
    rule.dPlotFloor = 0.0;
    rule.bZeroIsMiss = false;
    rule.missText = "----";
    rule.dMaxShown = 9999.0;
    // The range covers cells 7 to 13, the attenuations; the frequencies, R1 and the band limits
    // lie outside it.
    rule.nFirstCleared = kFirstResult;
    rule.nClearedCells = CPageProv171::kPoints;
    rule.invalidStart = "Условия проверки заданы не верно !!!";
    rule.resultFormat = rule.frequencyFormat = rule.levelFormat = "%0.3f";
    rule.dYMax = 70.0;
    rule.nLevelEdit = 1017;
    rule.nFreqEdit = 1018;
    rule.nReadingEdit = 1019;
    rule.nGraph = CPageProv171::IDC_GRAPH;
    rule.nLowerCell = rule.nCentreCell = rule.nUpperCell = -1;
    return rule;
}

// The points' frequencies from the band's centre (kHz): a factor and an offset.
struct PointPlace {
    double factor, offset;
    const char* label;
    const char* norm;
};
constexpr PointPlace kPlaces[CPageProv171::kPoints] = {
    {0.9, 0.0, "fср-10%", ">6"}, {1.0, -2.0, "fср-2", ""}, {1.0, -1.0, "fср-1", ""}, {1.0, 0.0, "fср", "<2"},
    {1.0, 1.0, "fср+1", ""},     {1.0, 2.0, "fср+2", ""},  {1.1, 0.0, "fср+10%", ">6"},
};

}  // namespace

CPageProv171::CPageProv171(CHostConnection* host)
    : CFilterSweepPage(IDD, kCells, Page171Rule(), FentraspPageRule(), host)
{
    setWindowTitle(QStringLiteral("Избирательность ЛФ"));
}

// The steps are tested from the top down and their bounds differ: exactly 300 kHz still gives 38,
// as does 120, while 60 gives 66 and 59.9 gives 94.
int CPageProv171::LoadResistance(double lowKHz)
{
    if (lowKHz > 300.0)
        return 15;
    if (lowKHz >= 120.0)
        return 38;
    if (lowKHz >= 60.0)
        return 66;
    return 94;
}

void CPageProv171::BuildTemplate()
{
    using plat::DialogControl;
    std::vector<plat::DialogItem> items = FilterPageItems(m_rule.ids, FilterRule());
    const CEntryEdits::Factory digits = CEntryEdits::Plain().digits;
    const std::vector<plat::DialogItem> own = {
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 84, 8}, "Рабочие частоты: Fл"},
        {DialogControl::custom, IDC_LOW, {100, 16, 30, 12}, "", nullptr, 0, digits},
        {DialogControl::label, plat::IDC_STATIC, {134, 18, 30, 8}, "и Fв"},
        {DialogControl::custom, IDC_HIGH, {164, 16, 30, 12}, "", nullptr, 0, digits},
        {DialogControl::label, plat::IDC_STATIC, {198, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {248, 114, 20, 8}, "R1"},
        {DialogControl::edit, m_rule.ids.Cell(kR1Cell), {270, 112, 30, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {304, 114, 20, 8}, "R2"},
        {DialogControl::edit, IDC_R2, {326, 112, 30, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {360, 114, 14, 8}, "Ом"},
        {DialogControl::label, plat::IDC_STATIC, {50, 36, 60, 8}, "Частота, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {116, 36, 60, 8}, "Затухание, дБ"},
        {DialogControl::label, plat::IDC_STATIC, {182, 36, 50, 8}, "Норма, дБ"},
    };
    items.insert(items.end(), own.begin(), own.end());
    for (int row = 0; row < kPoints; ++row) {
        const int y = 48 + 13 * row;
        items.push_back({DialogControl::label, plat::IDC_STATIC, {14, y + 2, 34, 8}, kPlaces[row].label});
        items.push_back({DialogControl::edit, m_rule.ids.Cell(row), {50, y, 60, 12}, "", nullptr, plat::ES_READONLY});
        items.push_back({DialogControl::edit, m_rule.ids.Cell(kFirstResult + row), {116, y, 60, 12}, "", nullptr,
                         plat::ES_READONLY});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {182, y + 2, 20, 8}, kPlaces[row].norm});
    }
    plat::BuildDialogTemplate(*this, {400, 270, items});
}

void CPageProv171::OnFirstActivation()
{
    for (int id : {IDC_LOW, IDC_HIGH})
        if (auto* edit = dynamic_cast<QLineEdit*>(GetDlgItem(id))) {
            edit->setMaxLength(5);
            // textChanged, unlike textEdited, also fires for text set by the program.
            connect(edit, &QLineEdit::textChanged, this, [this] { OnFreqChanged(); });
        }
    m_strCell[kLowCell] = HeaderReader().Text(CHeaderField::bandLower);
    m_strCell[kLowCell + 1] = HeaderReader().Text(CHeaderField::bandUpper);
    UpdateDataGuarded(plat::FALSE);
    SetDlgItemText(IDC_R2, QStringLiteral("75"));
    SetupGraph();
    PrepareGraph(0.0, 1.0, kNoMarker);
    std::vector<std::pair<int, int>> stored;
    // A point is taken as stored by its frequency cell, since without a frequency the attenuation
    // has no place on the x axis.
    for (int point = 0; point < kPoints; ++point)
        if (!IsUnfilled(m_strCell[size_t(point)]))
            stored.emplace_back(point, kFirstResult + point);
    RedrawStoredPoints(stored);
    Repaint();
}

// Works from the edits, not from the cells, and text that is no number counts as 0. With 100 and
// 104 typed the centre is 102, the points run from 91.800 to 112.200 and R1 becomes 66.
void CPageProv171::OnFreqChanged()
{
    const double low = GetDlgItemText(IDC_LOW).left(6).toDouble();
    const double high = GetDlgItemText(IDC_HIGH).left(6).toDouble();
    const double centre = (low + high) / 2.0;
    for (int point = 0; point < kPoints; ++point) {
        const double kHz = kPlaces[point].factor * centre + kPlaces[point].offset;
        // Three decimals of a kHz round to 1 Hz; FixedPoints converts this rounded text, so the
        // sweep's points match what is shown.
        m_strCell[size_t(point)] = plat::Format("%0.3f", kHz);
        SetDlgItemText(m_rule.ids.Cell(point), QString::fromStdString(m_strCell[size_t(point)]));
    }
    m_strCell[kR1Cell] = std::to_string(LoadResistance(low));
    SetDlgItemText(m_rule.ids.Cell(kR1Cell), QString::fromStdString(m_strCell[kR1Cell]));
}

bool CPageProv171::ValidateStart()
{
    // The edits go into the cells first because StartConditionsHold takes Fл and Fв from cells 15
    // and 16, which OnFreqChanged does not write.
    UpdateDataGuarded(plat::TRUE);
    OnFreqChanged();
    return CFilterSweepPage::ValidateStart();
}

double CPageProv171::PointKHz(int point) const { return CellNumber(m_strCell[size_t(point)]); }

// Tests the outermost two points and both typed limits, in Hz as InHfBand is given them. Equal
// limits pass, reversed ones fail.
bool CPageProv171::StartConditionsHold()
{
    const double low = std::atof(m_strCell[kLowCell].c_str()), high = std::atof(m_strCell[kLowCell + 1].c_str());
    for (double kHz : {PointKHz(0), PointKHz(kPoints - 1), low, high})
        if (!InHfBand(kHz * 1000.0))
            return false;
    return low <= high;
}

// R1's cell must be filled: empty text would read as 0 and make the logarithm minus infinity. 15 Ω
// gives 10·log10(15/75) = -6.99 dB, 94 Ω gives +0.98 dB.
double CPageProv171::LoadCorrection() const
{
    return 10.0 * std::log10(std::atof(m_strCell[kR1Cell].c_str()) / kR2);
}

std::vector<CFilterPoint> CPageProv171::FixedPoints()
{
    std::vector<CFilterPoint> points;
    for (int point = 0; point < kPoints; ++point)
        points.push_back({PointKHz(point) * 1000.0, kFirstResult + point});
    return points;
}

void CPageProv171::GraphRange(double& xMin, double& xMax, double& marker)
{
    xMin = PointKHz(0) * 1000.0 - 5000.0;
    xMax = PointKHz(kPoints - 1) * 1000.0 + 5000.0;
    marker = kNoMarker;
}

// A negative CurrentCell means no current point. Otherwise it is a result cell, and subtracting 7
// gives the frequency of the same row: cell 9 yields the edits of cells 2 and 9.
std::vector<int> CPageProv171::CurrentEdits() const
{
    const int cell = CurrentCell();
    if (cell < 0)
        return {};
    return {m_rule.ids.Cell(cell - kFirstResult), m_rule.ids.Cell(cell)};
}

std::vector<int> CPageProv171::ResultCells() const
{
    std::vector<int> cells;
    for (int point = 0; point < kPoints; ++point)
        cells.push_back(kFirstResult + point);
    return cells;
}

}  // namespace fentrasp
