// CPageProv53: the ripple of the supply block's outputs.
#include "PageProv53.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// The control ids leave no room for a sixth socket: IDC_OUTSIDE + 5 is 1008, already taken by
// IDC_INSTRUMENT. The ids 1003..1007 listed in the constructor also have to follow this count.
constexpr int kSockets = 5;



// The norm is an upper limit in millivolts, kept as text because it is only displayed.
struct SocketRow {
    const char* socket;
    const char* norm;
};
// The row order is the point order: row 0 is point 1, and the same index selects the socket's
// read-only cell and its outside reading.
constexpr SocketRow kRows[kSockets] = {{"\"5 В\"", "25"}, {"\"18 В\"", "50"}, {"\"24 В\"", "40"},
                                       {"\"24 В ИЗ\"", "40"}, {"\"100 В\"", "100"}};

}  // namespace

// The outside instrument's readings and its name hold the refresh while typed.
CPageProv53::CPageProv53(CHostConnection* host)
    : CPointPage(IDD, 11, PointRule(CCheckPageIds::FirstLine(), {UM_HFMULT}, IDC_HINT, IDC_MEASURED),
                 {kSockets, kSockets, 1, 0, {1003, 1004, 1005, 1006, 1007, IDC_INSTRUMENT}}, host)
{
}

void CPageProv53::BuildTemplate()
{
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, 991, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 60, 16}, "Гнездо"},
        {DialogControl::label, IDC_STATIC, {76, 14, 56, 16}, "не более, мВ"},
        {DialogControl::label, IDC_STATIC, {136, 10, 80, 24}, "Показания ВЧ Мультиметра, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_STATIC, {222, 10, 80, 24}, "Показания внешн. прибора, мВ", nullptr, plat::SS_CENTER},
    }};
    // Each socket gets a read-only edit for the multimeter and a typed one for the outside
    // instrument. The typed edits are created disabled; SetCurrentPoint opens them one at a time.
    for (int socket = 0; socket < kSockets; ++socket) {
        const int y = 38 + 14 * socket;
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {14, y + 2, 60, 8}, kRows[socket].socket});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {76, y + 2, 56, 8}, kRows[socket].norm});
        dialog.items.push_back({DialogControl::edit, m_rule.ids.nFirstCell + socket, {146, y, 60, 12}, "", nullptr,
                                plat::ES_READONLY});
        dialog.items.push_back({DialogControl::custom, IDC_OUTSIDE + socket, {232, y, 60, 12}, "", nullptr,
                                plat::WS_DISABLED, NewCellEdit});
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::label, IDC_STATIC, {146, 112, 84, 8}, "внешн. прибор"},
        {DialogControl::custom, IDC_INSTRUMENT, {232, 110, 98, 12}, "", nullptr, plat::WS_DISABLED, NewCellEdit},
        {DialogControl::group, IDC_HINT, {14, 130, 316, 32}},
        {DialogControl::label, IDC_STATIC, {20, 144, 120, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, IDC_MEASURED, {142, 144, 50, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {194, 144, 12, 8}, "мВ"},
    });
    AddRunControls(dialog);
    plat::BuildDialogTemplate(*this, dialog);
    setWindowTitle(QStringLiteral("Измерение напряжения пульсаций"));
}

// Clears cells 0..9, that is, the five multimeter readings and also the five outside readings the
// user typed.
void CPageProv53::ResetResults()
{
    // The instrument's name in cell 10 stays.
    for (int i = 0; i < 2 * kSockets; ++i)
        m_strCell[size_t(i)] = "не изм.";
}

void CPageProv53::SwitchOnInstruments()
{
    // The HF multimeter stays on range 2 from here on: the page changes no range by point.
    m_nPoint = 1;
    // The range is set before the voltmeter and frequency parts are turned on.
    Send({{UM_HFMULT, CMD_ON, int(m_pSetup->m_nTizm[2].Get())},
          {UM_HFMULT, CMD_SET_RANGE_U, 2},
          {UM_HFMULT, CMD_ON, PART_VOLTMETER},
          {UM_HFMULT, CMD_ON, PART_FREQ_U}});
}

void CPageProv53::OnRead()
{
    const double volts = ReadVoltage(UM_HFMULT, 0);
    // The meter gives volts and the page shows millivolts: 0.025 V becomes 25, directly comparable
    // with the norm column. A negative value is passed on unscaled, so ShowReading receives it
    // exactly as ReadVoltage returned it.
    ShowReading(volts < 0.0 ? volts : volts * 1000.0);
}

// The instrument's name depends on the running flag, the outside readings on the point. At point 3
// only control 1005 is enabled. At point 0 no socket matches, so all five are disabled.
void CPageProv53::SetCurrentPoint(int point)
{
    CPointPage::SetCurrentPoint(point);
    EnableDlgItem(IDC_INSTRUMENT, m_bRunning == 0);
    for (int socket = 0; socket < kSockets; ++socket)
        EnableDlgItem(IDC_OUTSIDE + socket, point == socket + 1);
}

}  // namespace morvane
