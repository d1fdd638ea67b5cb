// Step 1's template, its column toggles and its mask.
#include "Kestrubalstep1.h"

#include "KestrubalIds.h"
#include "MeasurementHelpers.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <algorithm>

namespace kestrubal {

namespace {

using plat::DialogControl;

// Shows sixteen limit boxes in four columns and turns the ticked ones into a bit mask. One table,
// kLimits, gives each box its label and gives the run its limit and mode for the same bit, so its
// order ties the screen, the mask and the calibration together. The boxes and the column toggles
// share m_bLimit, which the data exchange fills and shows.
struct LimitBox {
    const char* label;
    int limit;
    int mode;
};

// By bit 1..16 (check box 1209 + bit).
const LimitBox kLimits[16] = {
    {"10 мВ", 0, 1},          {"10 мВ широкополосник", 0, 2},  {"100 мВ < 10%", 5, 1},
    {"100 мВ", 1, 1},         {"100 мВ широкополосник", 1, 2}, {"1 В < 10%", 6, 1},
    {"1 В", 2, 1},            {"1 В широкополосник", 2, 2},    {"1 В префильтр", 9, 1},
    {"10 В < 10%", 7, 1},     {"10 В", 3, 1},                  {"10 В широкополосник", 3, 2},
    {"10 В префильтр", 10, 1}, {"100 В < 10%", 8, 1},           {"100 В", 4, 1},
    {"100 В широкополосник", 4, 2},
};

// The first and the last limit box of each column.
constexpr int kColumnFirst[4] = {0, 5, 9, 13};
// Both bounds are inclusive, and the columns must cover 0..15 without gap or overlap: 5 + 4 + 4 +
// 3 = 16 boxes.
constexpr int kColumnLast[4] = {4, 8, 12, 15};

plat::DialogTemplate MakeStep1Template()
{
    plat::DialogTemplate t{472, 166, {
        {DialogControl::group, plat::IDC_STATIC, {7, 7, 458, 108}, "Выберите"},
        {DialogControl::combo, IDC_PORT_LIST, {7, 124, 60, 14}, "COM1\nCOM2\nCOM3\nCOM4\nCOM5\nCOM6"},
        {DialogControl::button, IDC_CONNECT, {72, 123, 50, 14}, "Connect"},
        {DialogControl::button, IDC_PORT_TEST, {127, 123, 70, 14}, "Тест порта (R)"},
        {DialogControl::button, IDC_BACK, {250, 145, 50, 14}, "Назад"},
        {DialogControl::button, plat::IDOK, {305, 145, 50, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
        {DialogControl::button, plat::IDCANCEL, {360, 145, 50, 14}, "Отмена"},
        {DialogControl::button, plat::IDHELP, {415, 145, 50, 14}, "Помощь"},
    }};
    for (int column = 0; column < 4; ++column) {
        const int x = 14 + 113 * column;
        // Box 6, "1 В", is the second of column 1 and so lands at x = 14 + 113 = 127, y = 20 + 15
        // = 35. The longest column ends at y = 80, above the toggles at 98.
        for (int i = kColumnFirst[column]; i <= kColumnLast[column]; ++i)
            t.items.push_back({DialogControl::check, IDC_LIMIT + i, {x, 20 + 15 * (i - kColumnFirst[column]), 110, 10},
                               kLimits[i].label});
        t.items.push_back({DialogControl::check, IDC_COLUMN + column, {x, 98, 110, 10}, "вкл/выкл"});
    }
    return t;
}

}  // namespace

CKestrubalstep1::CKestrubalstep1(QWidget* parent) : CCalibrationStep(IDD_STEP1, IDC_BACK, parent)
{
    // Everything starts ticked, toggles included, so each new dialog offers all limits.
    std::fill(std::begin(m_bLimit), std::end(m_bLimit), 1);
    setWindowTitle("Настройка параметров калибровки селективного вольтметра, Шаг %d из ...");
}

// Bits count from 1 and the table from 0; a bit outside 1..16 is clamped to the nearest end
// instead of reading past the table.
int CKestrubalstep1::LimitOfBit(int bit) { return kLimits[std::clamp(bit, 1, 16) - 1].limit; }

int CKestrubalstep1::ModeOfBit(int bit) { return kLimits[std::clamp(bit, 1, 16) - 1].mode; }

void CKestrubalstep1::BuildTemplate()
{
    static const plat::DialogTemplate kTemplate = MakeStep1Template();
    plat::BuildDialogTemplate(*this, kTemplate);
}

void CKestrubalstep1::DoDataExchange(plat::CDataExchange* pDX)
{
    // One loop serves limits and toggles because their ids follow on: IDC_LIMIT + 16 is 1226,
    // which is IDC_COLUMN.
    for (int i = 0; i < 20; ++i)
        plat::DDX_Check(pDX, IDC_LIMIT + i, m_bLimit[i]);
}

plat::BOOL CKestrubalstep1::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id >= IDC_COLUMN && id < IDC_COLUMN + 4) {
        OnColumnToggle(id - IDC_COLUMN);
        return plat::TRUE;
    }
    // Reported as handled, so clicks on these buttons do not reach the base class.
    if (id == IDC_CONNECT || id == IDC_PORT_TEST)
        return plat::TRUE;  // the port belongs to the host
    return CCalibrationStep::OnCommand(wParam, lParam);
}

void CKestrubalstep1::OnColumnToggle(int column)
{
    // Reads the boxes first, to get the toggle's new state and to keep ticks made in other
    // columns, which the UpdateData below would otherwise overwrite with old values.
    UpdateData(plat::TRUE);
    // The column takes the toggle's state rather than being inverted box by box, so a mixed column
    // becomes uniform.
    for (int i = kColumnFirst[column]; i <= kColumnLast[column]; ++i)
        m_bLimit[i] = m_bLimit[16 + column];
    UpdateData(plat::FALSE);
}

void CKestrubalstep1::OnOK()
{
    // Built from nothing each time, since bits are only ever added below. The toggles at 16..19
    // stay out of the mask.
    m_nLimitMask = 0;
    UpdateData(plat::TRUE);
    for (int bit = 1; bit <= 16; ++bit)
        if (m_bLimit[bit - 1])
            m_nLimitMask = uint32_t(halvorsk::SetBit(m_nLimitMask, bit));
    // Called last, so the mask is complete before the base class handles OK.
    CCalibrationStep::OnOK();
}

}  // namespace kestrubal
