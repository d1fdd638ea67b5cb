// CPageProv71: the transmitter's output at three supply levels.
#include "PageProv71.h"

#include "MeasurementHelpers.h"
#include "TeskEdit.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QLineEdit>
#include <QPalette>

#include <cmath>
#include <cstdlib>

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Three supply levels with kRows cells each. Cells run point after point: row r of point p,
// counted from 1, is cell kRows * (p - 1) + r. Record, PowerCurrent and the dialog ids all rely on
// this order.
constexpr int kPoints = 3;
constexpr int kRows = CPageProv71::kRows;
// A typed current below this counts as none.
constexpr double kLeastTypedCurrent = 0.0001;

// The edit of the point's typed current.
int TypedEdit(int point) { return CCheckPageIds::FirstLine().Cell(kRows * (point - 1) + CPageProv71::kTypedRow); }


// Tells the base how the cells split into points. The typed edits are added in point order, so
// entry 0 belongs to point 1.
CPointPageRule Points(int hintId)
{
    CPointPageRule points;
    points.nPoints = kPoints;
    points.nGridCells = kPoints * kRows;
    points.nCellsPerPoint = kRows;
    points.nCaption = unsigned(hintId);
    for (int point = 1; point <= kPoints; ++point)
        points.typedEdits.push_back(TypedEdit(point));
    return points;
}

// Read-only from creation: only SetCurrentPoint opens an edit, and only that of the current point.
QWidget* NewTeskEdit(QWidget* parent)
{
    auto* edit = new controls::CTeskEdit(parent);
    edit->setReadOnly(true);
    return edit;
}

// The order is that of the cells: Record writes rows 0, 1, 3, 4 and 5 by position and leaves the
// typed current to the user. Moving a label means moving its cell there too.
constexpr const char* kRowLabels[kRows] = {"Частота, Гц", "Iвых, А измер. ЗЕМИЛ-ВЧ", "Iвых, А по прибору ПВЗ-90",
                                           "Uвых, В", "Pвых, Вт (расчетная)", "pвых, дБм (расчетная)"};
constexpr const char* kColumnLabels[kPoints] = {"0,8 Uном", "Uном", "1,1 Uном"};

}  // namespace

CPageProv71::CPageProv71(CHostConnection* host)
    : CPageProv71(IDD, "Выходная мощность и частота передатчика на Rэкв.", IDC_HINT, host)
{
}

// Shared by pages that differ only in dialog, title and hint box; the hint id goes both to the
// base's rules and to the group box that BuildTemplate creates.
CPageProv71::CPageProv71(plat::UINT templateId, const char* title, int hintId, CHostConnection* host)
    : CPointPage(templateId, kPoints * kRows, PointRule(CCheckPageIds::FirstLine(), {UM_HFMULT}, hintId),
                 Points(hintId), host),
      m_szTitle(title), m_nHint(hintId)
{
}

void CPageProv71::BuildTemplate()
{
    plat::DialogTemplate dialog{342, 216, {{DialogControl::group, 991, {4, 4, 334, 208}}}};
    for (int point = 0; point < kPoints; ++point)
        dialog.items.push_back({DialogControl::label, IDC_COLUMN + point, {140 + 64 * point, 16, 60, 8},
                                kColumnLabels[point], nullptr, plat::SS_CENTER});
    for (int row = 0; row < kRows; ++row) {
        const int y = 28 + 14 * row;
        dialog.items.push_back({DialogControl::label, IDC_ROW + row, {14, y + 2, 124, 8}, kRowLabels[row]});
        for (int point = 0; point < kPoints; ++point) {
            // The column counts from 0 here, while TypedEdit counts points from 1. Row 2 of the
            // second column is offset 6 * 1 + 2 = 8 in both.
            const int id = m_rule.ids.nFirstCell + kRows * point + row;
            const plat::DialogRect rect{140 + 64 * point, y, 60, 12};
            if (row == kTypedRow)
                dialog.items.push_back({DialogControl::custom, id, rect, "", nullptr, 0, NewTeskEdit});
            else
                dialog.items.push_back({DialogControl::edit, id, rect, "", nullptr, plat::ES_READONLY});
        }
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::group, m_nHint, {14, 118, 316, 34}},
        {DialogControl::label, IDC_STATIC, {20, 134, 120, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, IDC_MEASURED, {140, 134, 36, 8}, "0", nullptr, plat::SS_RIGHT},
        {DialogControl::label, IDC_STATIC, {178, 134, 10, 8}, "B,"},
        {DialogControl::label, IDC_CURRENT, {190, 134, 30, 8}, "0", nullptr, plat::SS_RIGHT},
        {DialogControl::label, IDC_STATIC, {222, 134, 10, 8}, "А,"},
        {DialogControl::label, IDC_FREQUENCY, {234, 134, 56, 8}, "0", nullptr, plat::SS_RIGHT},
        {DialogControl::label, IDC_STATIC, {292, 134, 14, 8}, "Гц"},
    });
    AddRunControls(dialog);
    plat::BuildDialogTemplate(*this, dialog);
    setWindowTitle(QString::fromUtf8(m_szTitle));
}

void CPageProv71::DoDataExchange(plat::CDataExchange* pDX)
{
    CPointPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
    plat::DDX_Text(pDX, IDC_CURRENT, m_strCurrent);
}

// A run begins at the first point. The voltage range set here, 5, is the one OnRead expects when
// it starts and puts back after counting the frequency.
void CPageProv71::SwitchOnInstruments()
{
    m_nPoint = 1;
    Send({{UM_HFMULT, CMD_ON, int(m_pSetup->m_nTizm[2].Get())},
          {UM_HFMULT, CMD_SET_RANGE_U, 5},
          {UM_HFMULT, CMD_SET_RANGE_I, 2},
          {UM_HFMULT, CMD_ON, PART_AMMETER},
          {UM_HFMULT, CMD_ON, PART_VOLTMETER},
          {UM_HFMULT, CMD_ON, PART_FREQ_U}});
}

// Clears only the strings; the labels change at the next data exchange.
void CPageProv71::OnStopRun()
{
    m_strCurrent.clear();
    m_strFrequency.clear();
}

// Scales the HF multimeter's measuring time, divided by 1000 for the wait: a time of 200 taken 5
// times waits 1.0. A false result tells OnRead to give up the pass.
bool CPageProv71::WaitMeasureTimes(double times)
{
    return WaitStillBusy(halvorsk::GetTime(m_pSetup->m_nTizm[2].Get()) * times / 1000.0);
}

// One pass reads current and voltage, then changes range to count the frequency and changes back.
// Each read command is followed by two measuring times before its record is used.
void CPageProv71::OnRead()
{
    SendMessageToFrame(UM_HFMULT, CMD_READ_I, 0);
    WaitMeasureTimes(2);
    SendMessageToFrame(UM_HFMULT, CMD_READ_U, 0);
    WaitMeasureTimes(2);
    m_dVoltage = Records().HfVoltage();
    m_dCurrent = Records().HfCurrent();
    // A negative value marks a failed reading, and a cleared m_bBusy a run that ended during the
    // waits, whose results were not checked above. Leaving here comes before the range change, so
    // the meter is still on range 5.
    if (m_dVoltage < 0.0 || m_dCurrent < 0.0 || !m_bBusy) {
        m_bBusy = 0;
        return;
    }
    // The frequency is counted on range 4; the voltage is read on range 5.
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 4);
    // The new range gets five measuring times before the count. If the wait fails, range 4 stays
    // set until SwitchOnInstruments selects 5 at the next start.
    if (!WaitMeasureTimes(5))
        return;
    SendMessageToFrame(UM_HFMULT, CMD_READ_F_U, 0);
    WaitMeasureTimes(2);
    m_dMeasFreq = Records().HfFrequency();
    SendMessageToFrame(UM_HFMULT, CMD_SET_RANGE_U, 5);
    if (!WaitMeasureTimes(5))
        return;
    m_strMeasured = plat::Format("%0.3f", m_dVoltage);
    m_strCurrent = plat::Format("%0.3f", m_dCurrent);
    // Without a positive count the label keeps its last text, but m_dMeasFreq already holds the
    // new value, and that is what Record uses.
    if (m_dMeasFreq > 0.0)
        m_strFrequency = plat::Format("%0.1f", m_dMeasFreq);
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

// The typed current wins from 0.0001 A up; empty or non-numeric text reads as 0 and falls through.
// The measured current is taken from its cell, rounded to three decimals, so Record must fill that
// cell first. A result of -1 means no current is known.
double CPageProv71::PowerCurrent(int base) const
{
    const double typed = std::atof(m_strCell[size_t(base + kTypedRow)].c_str());
    if (typed >= kLeastTypedCurrent)
        return typed;
    return m_dCurrent < 0.0 ? -1.0 : std::atof(m_strCell[size_t(base + 1)].c_str());
}

// Works from the members OnRead left, not from the value passed in. With 10 V and 2 A the power is
// "20.000" and the level 10 * log10(20 / 0.001) = "43.010".
void CPageProv71::Record(int point, double)
{
    if (point < 1 || point > kPoints)
        return;
    const int base = kRows * (point - 1);
    m_strCell[size_t(base)] = RecordText("%0.3f", m_dMeasFreq);
    m_strCell[size_t(base + 1)] = RecordText("%0.3f", m_dCurrent);
    m_strCell[size_t(base + 3)] = RecordText("%0.3f", m_dVoltage);
    const double current = PowerCurrent(base);
    const double power = m_dVoltage < 0.0 || current < 0.0 ? NAN : m_dVoltage * current;
    m_strCell[size_t(base + 4)] = std::isnan(power) ? "не опр." : plat::Format("%0.3f", power);
    // A NAN power fails the comparison too, so an unknown power gives no level. Zero power is
    // shown as "0.000" but has no logarithm, hence no level either.
    m_strCell[size_t(base + 5)] =
        power > 0.0 ? plat::Format("%0.3f", 10.0 * std::log10(power / 0.001)) : std::string("не опр.");
    UpdateDataGuarded(plat::FALSE);
}

// The base goes first, so the palette reset below has the last word on the current edit. A point
// outside 1..3 locks all the typed edits.
void CPageProv71::SetCurrentPoint(int point)
{
    CPointPage::SetCurrentPoint(point);
    for (int p = 1; p <= kPoints; ++p) {
        auto* edit = Item<QLineEdit>(TypedEdit(p));
        if (!edit)
            continue;
        edit->setReadOnly(p != point);
        // Only read-only cells take the point's colours; the one the user types into is plain.
        if (p == point)
            edit->setPalette(QPalette());
    }
}

// Point 1 gives 1040 + 5 + 1 = 1046, the first column heading.
std::vector<int> CPageProv71::CaptionLabels(int point) const { return {IDC_ROW + 5 + point}; }

}  // namespace morvane
