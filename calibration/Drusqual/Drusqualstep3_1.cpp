// Templates 1203 and 1209 of the LF generator, the range's levels and labels, and one point's
// commands.
#include "Drusqualstep3_1.h"

#include "ConvertedLabel.h"
#include "DrusqualIds.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

namespace drusqual {

namespace {

using calibframe::IDC_GRID_FIRST;
using calibframe::IDC_ROW_LABEL;
using plat::DialogControl;

// Builds the run dialog for either range and supplies the base run with its grid, start commands
// and points. One template function lays out both variants; InitGrid then fills in levels and
// labels from the setup, and PreparePoint readies a point and returns the coefficient to be
// adjusted. Cells are numbered 5 * column + row throughout, with row 0 the lowest level at the
// bottom of the grid. The range index selects levels, frequencies and record blocks alike.
constexpr int kRowY[5] = {106, 84, 62, 39, 18};
constexpr double kLevels[2][4] = {{0.3, 0.6, 1.0, 2.0}, {0.2, 1.0, 3.5, 30.0}};

// The 5 V range's grid (three columns shown) or the 75 V range's (one column).
plat::DialogTemplate MakeTemplate(bool oneColumn)
{
    // The single column and its row labels move 35 units right, as does the frame: the boxes go
    // from x = 75 to 110, the frame from 61 to 96.
    const int shift = oneColumn ? 35 : 0;
    plat::DialogTemplate t{215, 192, {{DialogControl::frame, calibframe::IDC_GRID_FRAME,
                                       oneColumn ? plat::DialogRect{96, 7, 34, 115} : plat::DialogRect{61, 7, 105, 115}}}};
    const int columnX[5] = {75 + shift, 109, 143, 177, 211};
    // The full 5 by 5 set is created even where columns are hidden, so the control ids keep the
    // same numbering in both variants. Column 1, row 0 is IDC_GRID_FIRST + 5.
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r)
            t.items.push_back({DialogControl::check, IDC_GRID_FIRST + 5 * c + r, {columnX[c], kRowY[r], 16, 8}, "",
                               nullptr, c >= (oneColumn ? 1 : 3) ? plat::WS_HIDDEN : 0u});
    for (int r = 0; r < 5; ++r)
        t.items.push_back({DialogControl::label, IDC_ROW_LABEL + r, {17 + shift, kRowY[r] + 1, 37, 8}, "Static", nullptr,
                           plat::SS_RIGHT});
    // InitGrid overwrites the first three texts with the setup's frequencies; the last two stay as
    // written here, hidden in both ranges.
    const char* labels[5] = {oneColumn ? "50 Гц" : "70 Гц", "10 кГц", "24 кГц", "550 кГц", "630 кГц"};
    for (int c = 0; c < 5; ++c)
        t.items.push_back({DialogControl::label, IDC_COLUMN_LABEL + c, {(c == 0 ? 66 + shift : 66 + 34 * c), 130, 28, 8},
                           labels[c], nullptr, plat::SS_CENTER | (c >= (oneColumn ? 1 : 3) ? plat::WS_HIDDEN : 0u)});
    t.items.push_back({DialogControl::button, calibframe::IDC_INVERT, {54, 153, 102, 14}, "&Инвертировать выделение"});
    t.items.push_back({DialogControl::button, calibframe::IDC_GRID_SAVE, {157, 153, 50, 14}, "Сохранить"});
    t.items.push_back({DialogControl::button, plat::IDCANCEL, {7, 171, 50, 14}, "Выход"});
    t.items.push_back({DialogControl::button, calibframe::IDC_GRID_BACK, {57, 171, 50, 14}, "Назад"});
    t.items.push_back({DialogControl::button, calibframe::IDC_GRID_START, {107, 171, 50, 14}, "Старт"});
    t.items.push_back({DialogControl::button, plat::IDHELP, {157, 171, 50, 14}, "Помощь"});
    return t;
}

const plat::DialogTemplate& Template(int range)
{
    // Both layouts are built once and live until the program ends, so the returned reference stays
    // valid. A range other than 0 counts as the 75 V one.
    static const plat::DialogTemplate layouts[2] = {MakeTemplate(false), MakeTemplate(true)};
    return layouts[range == 0 ? 0 : 1];
}

}  // namespace

// The base is constructed before m_nRange is set, so its arguments must test the parameter range.
// The 3 and 1 given to it agree with Columns().
CDrusqualstep3_1::CDrusqualstep3_1(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int range,
                                   QWidget* parent)
    : CGeneratorCalibrationRun(range == 0 ? IDD_RUN_5V : IDD_RUN_75V, Template(range),
                               {UM_LFGEN, false, range == 0 ? 3 : 1, false}, host, saver, parent),
      m_nRange(range)
{
    // The %s stays in the title until InitGrid knows the range's top level and replaces it.
    setWindowTitle("Калибровка генератора НЧ, предел %s");
    // Only the shown columns start ticked: 15 points for the 5 V range, 5 for the 75 V one.
    for (int c = 0; c < Columns(); ++c)
        for (int r = 0; r < 5; ++r)
            m_bPoint[5 * c + r] = 1;
}

double CDrusqualstep3_1::TopLevel() const
{
    return m_nRange == 0 ? double(Setup().m_dAux6) : double(Setup().m_dLGenUMax);  // the 5 V range's top, the 75 V one's
}

double CDrusqualstep3_1::ColumnFrequency(int c) const
{
    // Setup entries 0 to 2 belong to the 5 V columns and entry 3 to the single 75 V column.
    return Setup().m_dLGenCalibFreq[m_nRange == 0 ? c : 3];
}

void CDrusqualstep3_1::InitGrid()
{
    const double U = TopLevel();
    m_strLimitName = QString::asprintf("%4.0f В", U).toStdString();
    setWindowTitle(windowTitle().replace("%s", QString::fromStdString(m_strLimitName)));
    // The four lower levels come from the table and the fifth is the range's top from the setup,
    // the same in each column; with a top of 75 V the 75 V range gets 0.2, 1, 3.5, 30 and 75.
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 4; ++r)
            m_dLevel[c][r] = kLevels[m_nRange == 0 ? 0 : 1][r];
        m_dLevel[c][4] = U;
    }
    // The two lowest rows are printed without decimals, so 0.3 V reads as 300 мВ, while 2.0 V
    // keeps one decimal.
    for (int r = 0; r < 5; ++r)
        m_strLevel[r] = calibframe::ConvertedLabel(m_dLevel[0][r], r < 2 ? "%10.0f" : "%10.1f", "В");
    const int columnFrequencies[3] = {m_nRange == 0 ? 0 : 3, 1, 2};
    for (int k = 0; k < 3; ++k)
        SetDlgItemText(IDC_COLUMN_LABEL + k,
                       QString::fromStdString(calibframe::ConvertedLabel(Setup().m_dLGenCalibFreq[columnFrequencies[k]],
                                                                         "%0.0f", "Гц")));
    for (int c = Columns(); c < 5; ++c)
        for (int r = 0; r < 5; ++r)
            ShowCell(c, r, false);
}

void CDrusqualstep3_1::SendStartCommands()
{
    SendMessageToFrame(CMD_SWITCH_OPTION, CMD_OFF);
    SendMessageToFrame(CMD_ON, 0);
}

double& CDrusqualstep3_1::PreparePoint(int c, int r, calibframe::CDlgOutputAdjustment& dialog)
{
    dialog.m_strRange = calibframe::ConvertedLabel(TopLevel(), "%10.0f", "В");
    dialog.m_dPointLevel = m_dLevel[c][r];
    dialog.m_strVoltage = calibframe::ConvertedLabel(dialog.m_dPointLevel, "%10.2f", "Вэфф±1%");
    const double f = ColumnFrequency(c);
    dialog.m_strFrequency = calibframe::ConvertedLabel(f, "%10.0f", "Гц");
    SendMessageToFrame(CMD_SET_FREQ_LF, plat::LPARAM(FrequencyParam(f)));
    // The block index differs from the frequency index for the 75 V range: block 4, but setup
    // entry 3. The reference points into the host's own record, so a coefficient stored through it
    // changes that record directly.
    return Host().App().m_LGen.m_Freq.m_Calibr[m_nRange == 0 ? c : 4].m_dPoint[r];
}

calibframe::AdjustmentVariant CDrusqualstep3_1::Adjustment() const
{
    return calibframe::GeneratorLevelAdjustment(false);
}

}  // namespace drusqual
