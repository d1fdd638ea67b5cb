// CPageProv61: the supply units' voltages by position, relay output 1 by its parity.
#include "PageProv61.h"

#include "ZemilMessages.h"
#include "platform/text.h"

#include <QWidget>

namespace wistrop {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Measures the supply voltages one position at a time, each voltage first with the transmitter not
// started and then started. The position number drives everything: its row and column in the
// table, its cell, the state of the relay output and the multimeter's range. Each read sets the
// relay and takes a voltage; a value below the threshold counts as no reading, shows the warning
// and keeps Record from storing anything. Stopping the run and destroying the page both release
// the relay.
constexpr int kVoltages = 7;
constexpr int kRelay = 1;
constexpr double kWarningBelow = -5000.0;

CCheckPageIds Ids()
{
    CCheckPageIds ids = CCheckPageIds::SecondLine();
    ids.nBack = CPageProv61::IDC_BACK;
    ids.nNext = CPageProv61::IDC_NEXT;
    ids.nRecord = CPageProv61::IDC_RECORD;
    ids.nMeasured = CPageProv61::IDC_READING;
    ids.nHint = CPageProv61::IDC_POSITION;
    return ids;
}

// One table line, from which the dialog takes its labels; the norm is display text only and isn't
// compared with the readings here.
struct VoltageRow {
    int unit;  // 0 ПК, 1 ПП
    const char* voltage;
    const char* norm;
};
// The order fixes the numbering: row r fills cells 2r and 2r + 1. Rows of one unit must stay
// together, because its name is written wherever the unit changes from the row above.
constexpr VoltageRow kRows[kVoltages] = {{0, "±24 В", "22...26"},    {0, "±9 В", "8...10"},
                                         {1, "±24 В", "22...26"},    {1, "+5 В", "4,75...5,25"},
                                         {1, "-5 В", "4,5...5,5"},   {1, "±30 В", "30...35"},
                                         {1, "±120 В", "100...120"}};

plat::DialogTemplate Page61Dialog(const CCheckPageIds& ids)
{
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, ids.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 60, 8}, "Напряжение"},
        {DialogControl::label, CPageProv61::IDC_NOT_STARTED, {90, 14, 64, 8}, "прд не запущен", nullptr,
         plat::SS_CENTER},
        {DialogControl::label, CPageProv61::IDC_STARTED, {160, 14, 64, 8}, "прд запущен", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_STATIC, {230, 14, 56, 8}, "Норма", nullptr, plat::SS_CENTER},
    }};
    for (int row = 0; row < kVoltages; ++row) {
        const int y = 26 + 14 * row;
        // The unit's name stands at its first row only.
        if (row == 0 || kRows[row].unit != kRows[row - 1].unit)
            dialog.items.push_back({DialogControl::label, CPageProv61::IDC_UNIT + kRows[row].unit, {14, y + 2, 20, 8},
                                    kRows[row].unit == 0 ? "ПК" : "ПП"});
        dialog.items.push_back({DialogControl::label, CPageProv61::IDC_VOLTAGE + row, {38, y + 2, 48, 8},
                                kRows[row].voltage});
        // Two columns, 70 units apart. The +5 V row is row 3, so its fields are cells 6 (not
        // started) and 7 (started).
        for (int started = 0; started < 2; ++started)
            dialog.items.push_back({DialogControl::edit, ids.Cell(2 * row + started), {92 + 70 * started, y, 60, 12},
                                    "", nullptr, plat::ES_READONLY});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {230, y + 2, 56, 8}, kRows[row].norm, nullptr,
                                plat::SS_CENTER});
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::group, ids.nHint, {14, 128, 316, 30}},
        {DialogControl::label, IDC_STATIC, {20, 142, 130, 8}, "Измерено НЧ Мультиметром"},
        {DialogControl::label, ids.nMeasured, {152, 142, 50, 8}, ""},
        {DialogControl::label, IDC_STATIC, {204, 142, 10, 8}, "В"},
        {DialogControl::label, CPageProv61::IDC_WARNING, {14, 162, 316, 10}, "Измените полярность сигнала", nullptr,
         plat::WS_HIDDEN | plat::SS_CENTER},
        {DialogControl::label, CPageProv61::IDC_WARNING2, {14, 172, 316, 10}, "на входе НЧ мультиметра !!!", nullptr,
         plat::WS_HIDDEN | plat::SS_CENTER},
    });
    return dialog;
}

// Position 7 gives row (7 - 1) / 2 = 3 and, being odd, the not started column: the caption is put
// together from those two labels.
CPointPageRule Points()
{
    CPointPageRule points;
    points.nPoints = CPageProv61::kCells;
    points.nGridCells = CPageProv61::kCells;
    points.nCaption = CPageProv61::IDC_POSITION;
    // Position n: the voltage of its row, and its column.
    for (int n = 1; n <= CPageProv61::kCells; ++n)
        points.captionLabels.push_back({CPageProv61::IDC_VOLTAGE + (n - 1) / 2,
                                        n % 2 == 1 ? CPageProv61::IDC_NOT_STARTED : CPageProv61::IDC_STARTED});
    points.dialog = Page61Dialog(Ids());
    points.title = "Проверка БП";
    return points;
}

}  // namespace

CPageProv61::CPageProv61(CHostConnection* host)
    : CPointPage(IDD, kCells, Rule(), Points(), host)
{
}

CCheckPageRule CPageProv61::Rule()
{
    CCheckPageRule rule = PointRule(Ids(), {UM_LFMULT}, IDC_POSITION, IDC_READING);
    // Relay output 1 is switched by position and off at the end, the relays' scan left as it is.
    rule.extraInstruments = {UM_RELAYS};
    return rule;
}

void CPageProv61::OnFirstActivation()
{
    CPointPage::OnFirstActivation();
    for (int id : {IDC_WARNING, IDC_WARNING2}) {
        if (QWidget* warning = GetDlgItem(id)) {
            // A Qt label doesn't paint its own background by default, so without this the red
            // wouldn't show.
            warning->setAutoFillBackground(true);
            m_colours.Paint(warning, CPointColours::red, plat::RGB(255, 255, 255));
        }
    }
}

void CPageProv61::SwitchOnInstruments()
{
    // Each run begins at position 1. It is odd, so the relay output is switched on right away,
    // before the multimeter.
    m_nPoint = 1;
    m_bReading = false;
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_ON, kRelay);
    SwitchOn({UM_LFMULT, 1, 0, 3, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, 1});
}

void CPageProv61::OnRead()
{
    // Odd positions, transmitter not started, have the output on; even ones have it off. It is
    // sent at each read, before the voltage is taken, so the state fits the current position.
    SendMessageToFrame(UM_RELAYS, m_nPoint % 2 == 1 ? CMD_OUTPUT_ON : CMD_OUTPUT_OFF, kRelay);
    const double volts = ReadVoltage(UM_LFMULT, 0);
    // Decides three things: whether the warning is visible, whether the value is shown, and
    // whether Record may store it. Both warning lines disappear again with the next valid reading.
    m_bReading = volts >= kWarningBelow;
    for (int id : {IDC_WARNING, IDC_WARNING2})
        ShowDlgItem(id, !m_bReading);
    if (m_bReading) {
        ShowReading(volts);
        return;
    }
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

void CPageProv61::OnPointChanged()
{
    // Positions 13 and 14 are the ±120 V row, the highest voltage in the table, and get range 4;
    // the others use range 3. Inserting a row before it moves this boundary.
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, m_nPoint >= 13 ? 4 : 3);
}

void CPageProv61::Record(int point, double value)
{
    // Without a reading the cell keeps what it holds, and the warning stays shown.
    if (!m_bReading)
        return;
    // Positions count from 1 and cells from 0, so position 7 is stored in cell 6. A position
    // outside the table stores nothing here, but the base class is still told.
    if (point >= 1 && point <= kCells)
        m_strCell[size_t(point - 1)] = plat::Format("%0.3f", value);
    CCheckPage::Record(point, value);
}

void CPageProv61::OnStopRun()
{
    // Both positions of a pair may have been interrupted, so the output is switched off whatever
    // its current state.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, kRelay);
}

void CPageProv61::OnDestroy()
{
    // Covers a page closed without a stop. The message goes out before the base class tears the
    // page down.
    SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, kRelay);
    CPointPage::OnDestroy();
}

}  // namespace wistrop
