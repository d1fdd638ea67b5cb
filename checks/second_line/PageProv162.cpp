// CPageProv162: the carrier's six points and their norms.
#include "PageProv162.h"

#include "FilterPageItems.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

namespace {

// Measures a filter's attenuation at six frequencies placed around a carrier and judges each
// against its own limit. Cells 0 to 5 hold the frequencies in kHz and cells 6 to 11 the
// attenuations in dB, in the same order, so the tables below share one index. Choosing a carrier
// rewrites the frequency cells, and FixedPoints reads them back in Hz. The carrier itself has
// offset 0.0 and therefore stands in cell 4, from which it is recovered when stored results are
// shown again.
constexpr int kPoints = 6;
constexpr int kFirstResult = 6;
// kHz from the carrier, and the selective voltmeter's range index, of each point.
constexpr double kOffsets[kPoints] = {-4.3, -4.0, -3.3, -0.3, 0.0, 0.9};
constexpr int kRanges[kPoints] = {1, 3, 3, 3, 3, 1};
// Texts for the dialog only; the limits applied are those in Norm, so a changed norm has to be
// changed in both places.
const char* const kNorms[kPoints] = {">56", ">13", "<5", "<5", ">13", ">56"};

CFilterSweepRule Rule()
{
    CFilterSweepRule rule;
    rule.dLevel = 3.0;
    rule.dStartDivisor = rule.dReadDivisor = 200.0;
    rule.dRetuneDivisor = 150.0;
    rule.resultFormat = "%0.2f";
    rule.dYMax = 70.0;
    rule.bTuneAhead = true;
    // The twelve cells take the edits 1000 to 1011, so the live edits follow from 1012, the number
    // BuildTemplate also passes to FilterPageItems.
    rule.nLevelEdit = 1012;
    rule.nFreqEdit = 1013;
    rule.nReadingEdit = 1014;
    rule.nLowerCell = rule.nCentreCell = rule.nUpperCell = -1;
    return rule;
}

// A leading T marks a cell that holds no result yet; an empty text does not count as initial.
bool IsInitial(const std::string& text) { return !text.empty() && text.front() == 'T'; }

}  // namespace

CPageProv162::CPageProv162(CHostConnection* host) : CFilterSweepPage(IDD, 12, Rule(), host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика фильтра Фкан"));
}

void CPageProv162::BuildTemplate()
{
    using plat::DialogControl;
    std::vector<plat::DialogItem> items = FilterPageItems(1012);
    const std::vector<plat::DialogItem> own = {
        {DialogControl::label, plat::IDC_STATIC, {14, 18, 70, 8}, "Частота fнес1"},
        {DialogControl::combo, IDC_CARRIER, {86, 16, 40, 12}, "88\n108", nullptr, plat::CBS_DROPDOWN},
        {DialogControl::label, plat::IDC_STATIC, {130, 18, 20, 8}, "кГц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 36, 60, 8}, "Частота, кГц"},
        {DialogControl::label, plat::IDC_STATIC, {80, 36, 60, 8}, "Затухание, дБ"},
        {DialogControl::label, plat::IDC_STATIC, {146, 36, 50, 8}, "Норма, дБ"},
    };
    items.insert(items.end(), own.begin(), own.end());
    for (int row = 0; row < kPoints; ++row) {
        // Rows are 14 units apart, so the sixth lies at 48 + 14 * 5 = 118.
        const int y = 48 + 14 * row;
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + row, {14, y, 60, 12}});
        items.push_back({DialogControl::edit, IDC_FIRST_CELL + kFirstResult + row, {80, y, 60, 12}, "", nullptr,
                         plat::ES_READONLY});
        items.push_back({DialogControl::label, plat::IDC_STATIC, {146, y + 2, 30, 8}, kNorms[row]});
    }
    plat::BuildDialogTemplate(*this, {400, 270, items});
}

void CPageProv162::OnFirstActivation()
{
    auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(IDC_CARRIER));
    // Three characters are enough for a carrier in whole kHz, such as 108.
    if (combo && combo->lineEdit())
        combo->lineEdit()->setMaxLength(3);
    SetupGraph();
    if (!IsInitial(m_strCell[0]))
        RedrawStoredPoints();
    const QString shown = GetDlgItemText(IDC_FIRST_CELL + 4);
    if (!shown.startsWith('T') && combo) {
        // Drops the decimal point and one decimal: "108.0" becomes "108", which gives a carrier of
        // 108000 Hz.
        combo->setEditText(shown.left(shown.size() - 2));
        m_dCarrier = combo->currentText().toDouble() * 1000.0;
    }
    // Connected only after the stored carrier is in the combo; otherwise setting that text would
    // call OnChangeCarrier and rewrite the stored frequency cells.
    if (combo)
        connect(combo, &QComboBox::currentTextChanged, this, [this] { OnChangeCarrier(); });
    CheckStoredNorms();
    Repaint();
}

void CPageProv162::RedrawStoredPoints()
{
    // The carrier must be known before GraphRange, which computes both ends of the axis from it.
    m_dCarrier = std::atof(m_strCell[4].c_str()) * 1000.0;
    double xMin = 0.0, xMax = 0.0, marker = 0.0;
    GraphRange(xMin, xMax, marker);
    PrepareGraph(xMin, xMax, marker);
    for (int i = 0; i < kPoints; ++i) {
        double x = std::atof(m_strCell[size_t(i)].c_str()) * 1000.0;
        double y = std::atof(m_strCell[size_t(kFirstResult + i)].c_str());
        m_graph.AddPointToColl(x, y, 1, 1, 0, 0);
    }
}

void CPageProv162::OnChangeCarrier()
{
    const auto* combo = dynamic_cast<QComboBox*>(GetDlgItem(IDC_CARRIER));
    if (!combo)
        return;
    // Text that is not a number gives 0, and the cells then hold the bare offsets. For 88 they
    // become 83.7, 84.0, 84.7, 87.7, 88.0 and 88.9.
    const double c = combo->currentText().left(5).toDouble();
    for (int i = 0; i < kPoints; ++i) {
        m_strCell[size_t(i)] = plat::Format("%0.1f", c + kOffsets[i]);
        SetDlgItemText(IDC_FIRST_CELL + i, QString::fromStdString(m_strCell[size_t(i)]));
    }
    m_dCarrier = c * 1000.0;
}

bool CPageProv162::ValidateStart()
{
    // Takes the edits into the cells before FixedPoints reads them, so a frequency typed by hand
    // is the one measured. No start is refused here.
    UpdateDataGuarded(plat::TRUE);
    return true;
}

// Gives 1 in norm, 0 out of norm and -1 for a cell without a norm. Cell 7 is row 1 and needs at
// least 13 dB; the frequency cells give a negative row and fall to the default.
int CPageProv162::Norm(int cell, double value) const
{
    switch (cell - kFirstResult) {
    case 0:
    case 5: return value >= 56.0;
    case 1:
    case 4: return value >= 13.0;
    case 2:
    case 3: return value <= 5.0;
    default: return -1;
    }
}

std::vector<CFilterPoint> CPageProv162::FixedPoints()
{
    std::vector<CFilterPoint> points;
    // The first row at a carrier of 88 kHz, "83.7", becomes 83700 Hz with its result in cell 6 and
    // range index 1.
    for (int i = 0; i < kPoints; ++i)
        points.push_back({std::atof(m_strCell[size_t(i)].c_str()) * 1000.0, kFirstResult + i, kRanges[i]});
    return points;
}

void CPageProv162::GraphRange(double& xMin, double& xMax, double& marker)
{
    // In Hz: a carrier of 88 kHz gives 82000 to 90000, which takes in the points from 83700 to
    // 88900.
    xMin = m_dCarrier - 6000.0;
    xMax = m_dCarrier + 2000.0;
    marker = -70.0;
}

std::vector<int> CPageProv162::ResultCells() const
{
    std::vector<int> cells;
    for (int i = 0; i < kPoints; ++i)
        cells.push_back(kFirstResult + i);
    return cells;
}

std::vector<int> CPageProv162::SetupControls() const
{
    // The result edits are left out, being read-only from the start.
    std::vector<int> controls = {IDC_CARRIER};
    for (int i = 0; i < kPoints; ++i)
        controls.push_back(IDC_FIRST_CELL + i);
    return controls;
}
